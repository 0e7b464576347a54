#pragma once

#include "util/table.h"

#include <concepts>
#include <span>
#include <string_view>

inline constexpr int kReportWidth = 78;

/// A text or a whole number on its way into a report. Other numbers are worded first, as a rule by `Decimals`.
struct Piece
{
    Piece(std::string text) : text(std::move(text)) {}
    Piece(std::string_view text) : text(text) {}
    Piece(const char* text) : text(text) {}
    Piece(std::integral auto number) : text(std::to_string(number)) {}
    Piece(char) = delete;

    std::string text;
};

/// Filled up with blanks to the width; a longer text is never cut.
std::string Left(Piece piece, int width);
std::string Right(Piece piece, int width);
std::string Blanks(int count);
/// With exactly so many decimals; "Err" for what is not a number.
std::string Decimals(double value, int decimals = 1);

struct ReportColumn
{
    int width;
    Align align = Align::Right;
};

/// Hears how the writing of a report gets on.
class CReportProgress
{
public:
    virtual ~CReportProgress() = default;

    virtual void Tick() = 0;
    virtual void SetStatus(std::string_view text) = 0;
};

/// Takes the text of a report piece by piece, as it is written.
class CReportSink
{
public:
    virtual ~CReportSink() = default;

    virtual void Put(std::string_view text) = 0;
};

/// The text of a report as it grows: Windows-1252, every line ending in CR LF. A lone LF in a piece ends a line too.
///
/// With a sink, the text goes to it in pieces of whole lines whenever enough has gathered, so that a report of any
/// length takes little memory; `Flush` hands over the rest. Without one, the text stays here.
class CReportText
{
public:
    /// The progress ticks as lines are written, not necessarily for each.
    explicit CReportText(CReportProgress* progress = nullptr, CReportSink* sink = nullptr)
        : m_progress(progress), m_sink(sink)
    {}

    template <class... Pieces>
    void Write(const Pieces&... pieces)
    {
        (AppendPiece(pieces), ...);
    }

    template <class... Pieces>
    void Line(const Pieces&... pieces)
    {
        Write(pieces...);
        EndLine();
    }

    /// A line of one cell to a column. It ends after the last cell, be there more columns or not.
    void Row(std::span<const ReportColumn> columns, std::initializer_list<Piece> cells);
    void Rule(char character, int length = kReportWidth);
    void EmptyLines(int count);
    /// Says what is being worked on; it is no part of the text.
    void SetStatus(std::string_view text);

    /// With a sink, only what it has not been given yet.
    const std::string& GetText() const { return m_text; }
    std::string TakeText() && { return std::move(m_text); }
    void Flush();

private:
    /// Spares a text the copy that a `Piece` would make.
    template <class Value>
    void AppendPiece(const Value& piece)
    {
        if constexpr (std::convertible_to<Value, std::string_view>)
            Append(piece);
        else
            Append(Piece(piece).text);
    }

    /// Inline, for a report appends millions of pieces, most of them literals, whose line feeds the compiler then
    /// looks for itself.
    void Append(std::string_view text)
    {
        if (text.find('\n') == std::string_view::npos)
            m_text += text;
        else
            AppendLines(text);
    }
    /// Ends a line at each line feed in the text.
    void AppendLines(std::string_view text);
    void EndLine();

    std::string m_text;
    CReportProgress* m_progress;
    CReportSink* m_sink;
    int m_linesSinceTick = 0;
};

/// Writes the user's text with its words wrapped. The width includes the indent; an empty text writes nothing.
void WriteDescriptionText(CReportText& out, std::string_view text, int indent = 4, int width = kReportWidth - 1);

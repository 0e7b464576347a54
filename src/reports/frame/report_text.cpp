#include "reports/frame/report_text.h"

#include "util/message_box.h"
#include "util/number_text.h"
#include "util/string_table.h"
#include "util/text.h"

#include <algorithm>
#include <cassert>

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kShortestWrappedLine = 50;
constexpr int kMostWrappedLines = 1000;
/// Large enough that handing it over costs little, small enough to stay in the processor's cache.
constexpr std::size_t kPieceForTheSink = std::size_t{64} << 10;
/// Reading the clock for every line would cost more than many a line.
constexpr int kLinesPerTick = 64;

std::size_t NotNegative(int count)
{
    return static_cast<std::size_t>(std::max(count, 0));
}

bool MayEndLine(char character)
{
    constexpr std::string_view kBreaks = "!\"),;.:- \n";
    return kBreaks.find(character) != std::string_view::npos;
}

/// How much of the text goes on its first line. The character that it breaks at stays on the line, even past `room`.
std::size_t MeasureLine(std::string_view text, std::size_t room)
{
    std::size_t length = std::min({text.substr(0, room).find('\n'), room, text.size()});
    if (length == text.size())
        return length;
    while (!MayEndLine(text[length]) && length > kShortestWrappedLine)
        --length;
    return MayEndLine(text[length]) ? length + 1 : length;
}

/// Without leading blanks, and with a blank for the end of a paragraph.
std::string TidyLine(std::string_view line)
{
    line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
    if (!line.ends_with(kLineEnd))
        return std::string(line);
    line.remove_suffix(kLineEnd.size());
    return line.empty() ? std::string() : std::string(line) + ' ';
}

} // namespace

// Both fill the piece's own text, which is as a rule a temporary: a report fills millions.
std::string Left(Piece piece, int width)
{
    if (piece.text.size() < NotNegative(width))
        piece.text.resize(NotNegative(width), ' ');
    return std::move(piece.text);
}

std::string Right(Piece piece, int width)
{
    if (piece.text.size() < NotNegative(width))
        piece.text.insert(0, NotNegative(width) - piece.text.size(), ' ');
    return std::move(piece.text);
}

std::string Blanks(int count)
{
    return std::string(NotNegative(count), ' ');
}

std::string Decimals(double value, int decimals)
{
    return FormatNumber(value, -decimals);
}

void CReportText::Row(std::span<const ReportColumn> columns, std::initializer_list<Piece> cells)
{
    assert(cells.size() <= columns.size());
    auto column = columns.begin();
    for (const Piece& cell : cells) {
        const std::size_t blanks = NotNegative(column->width - static_cast<int>(cell.text.size()));
        if (column->align != Align::Left)
            m_text.append(blanks, ' ');
        Append(cell.text);
        if (column->align == Align::Left)
            m_text.append(blanks, ' ');
        ++column;
    }
    EndLine();
}

void CReportText::Rule(char character, int length)
{
    m_text.append(NotNegative(length), character);
    EndLine();
}

void CReportText::EmptyLines(int count)
{
    while (count-- > 0)
        EndLine();
}

void CReportText::SetStatus(std::string_view text)
{
    if (m_progress)
        m_progress->SetStatus(text);
}

void CReportText::AppendLines(std::string_view text)
{
    for (auto feed = text.find('\n'); feed != std::string_view::npos; feed = text.find('\n')) {
        const std::string_view line = text.substr(0, feed);
        m_text += line.ends_with('\r') ? line.substr(0, feed - 1) : line;
        EndLine();
        text.remove_prefix(feed + 1);
    }
    m_text += text;
}

void CReportText::EndLine()
{
    m_text += kLineEnd;
    if (m_sink && m_text.size() >= kPieceForTheSink)
        Flush();
    if (m_progress && ++m_linesSinceTick == kLinesPerTick) {
        m_linesSinceTick = 0;
        m_progress->Tick();
    }
}

void CReportText::Flush()
{
    if (!m_sink || m_text.empty())
        return;
    m_sink->Put(m_text);
    m_text.clear();
}

void WriteDescriptionText(CReportText& out, std::string_view text, int indent, int width)
{
    for (int lines = 0; !text.empty(); ++lines) {
        if (lines == kMostWrappedLines) {
            InternalError("WriteDescriptionText", "Formatting error");
            out.Line(kProgramName, ": Internal error - please report this error");
            out.Line("Thanks!");
            return;
        }
        const std::size_t length = MeasureLine(text, NotNegative(width - indent));
        out.Line(Blanks(indent), TidyLine(text.substr(0, length)));
        text.remove_prefix(length);
    }
}

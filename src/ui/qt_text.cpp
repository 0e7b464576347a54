/*
 * Converts between a diary's bytes with CR LF and Qt's strings with LF alone, a character at a
 * time.
 */
#include "ui/qt_text.h"

#include "platform/code_page.h"

#include <QList>

QString ToQt(std::string_view text)
{
    QString converted;
    converted.reserve(std::ssize(text));
    for (const char byte : text)
        converted += QChar(DecodeChar(byte));
    return converted.replace(u"\r\n"_qs, u"\n"_qs);
}

std::string FromQt(const QString& text)
{
    std::string converted;
    // Composing first turns an e with a separate acute accent into the single é, which the code
    // page has.
    for (const char32_t character : text.normalized(QString::NormalizationForm_C).toUcs4()) {
        if (character == U'\n')
            converted += '\r';
        converted += EncodeChar(character).value_or('?');
    }
    return converted;
}

std::optional<QString> FindForeignCharacter(const QString& text)
{
    // Composes as FromQt does, so that it reports just what would become "?" there.
    for (const char32_t character : text.normalized(QString::NormalizationForm_C).toUcs4())
        if (!EncodeChar(character))
            return QString::fromUcs4(&character, 1);
    return std::nullopt;
}

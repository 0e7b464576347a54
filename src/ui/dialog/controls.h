#pragma once

#include <QLabel>
#include <QPushButton>

#include <functional>
#include <string>

class CDateField;

/// A button's name is its text without mnemonic and dots: "C&opy..." is "Copy".
std::string NameOfButton(std::string_view text);

QPushButton* Button(const std::string& text, std::function<void()> action);
/// For a button whose text changes, or is not the only one of its kind.
QPushButton* Button(const std::string& name, const std::string& text, std::function<void()> action);

/// A text that the dialog changes with `SetText`. It is shown as it is, and so may be the user's own.
QLabel* Label(const std::string& name, const std::string& text = {});
/// As `Label`, for a name of any length: it takes the room that there is, and does not ask for more.
QLabel* NameLabel(const std::string& name, const std::string& text = {});
/// As `Label`, in bold: a result that the dialog is there to show.
QLabel* Figure(const std::string& name, const std::string& text = {});
/// A quiet remark, such as a field's format.
QLabel* Hint(const std::string& name, const std::string& text = {});
/// Sentences that wrap at the dialog's width.
QLabel* Paragraph(const std::string& name, const std::string& text = {});
/// The weekday of the date in a field, and empty while the field holds no date; it keeps itself up to date.
QLabel* WeekdayLabel(const std::string& name, CDateField& field);

/// The room that so many characters of the widget's font take on average.
int WidthOf(const QWidget& widget, int characters);
void SetLeastWidth(QWidget& widget, int characters);

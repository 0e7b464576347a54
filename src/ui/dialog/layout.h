#pragma once

#include <QGridLayout>
#include <QWidget>

#include <initializer_list>
#include <string>
#include <vector>

// A dialog's body, written in its shape:
//
//     Column{Form{{"&Name:", TextField("name", m_form.name)},
//                 {"&Weight:", FloatField("weight", m_form.weight, 0.0f, 200.0f), "kg"}},
//            Group{"N&otes", NotesField("notes", m_form.notes)},
//            OkCancel()}
//
// The tab order is the order of writing. Whatever can use more room (lists, notes, charts) gets it.

/// A widget, a fixed text or an arrangement of more items. A null widget is left out.
class Item
{
public:
    Item(QWidget* widget);
    Item(std::nullptr_t) {}
    Item(const char* text) : Item(std::string(text)) {}
    Item(const std::string& text);

    /// The item as a layout that a widget can take.
    QLayout* ToLayout() const;

protected:
    Item() = default;

    static void TieTextsToFields(const std::vector<Item>& line);
    void AddTo(QGridLayout& grid, int row, int column, int columnSpan = 1) const;
    void Stack(Qt::Orientation direction, const std::vector<Item>& items);

    QWidget* m_widget = nullptr;
    QLayout* m_layout = nullptr;
    bool m_stretch = false;
    Qt::Orientations m_grows;          ///< The directions in which the item can use more room.
    bool m_framed = false;             ///< It is or holds a group, whose frame should fill the room at hand.
    std::vector<QGridLayout*> m_forms; ///< The forms at the item's left edge, whose fields a column lines up.

    friend class Column;
    friend class Form;
    friend class Grid;
    friend class Group;
    friend class Row;
    friend QWidget* Panel(const std::string& name, const Item& content);
};

/// Empty room that pushes its neighbours apart.
class Stretch : public Item
{
public:
    Stretch() { m_stretch = true; }
};

/// Items one below the other. The fields of its forms line up, also across groups.
class Column : public Item
{
public:
    Column(std::initializer_list<Item> items) : Column(std::vector(items)) {}
    explicit Column(const std::vector<Item>& items);
};

/// Items side by side. Texts follow the fields beside them as in a form.
class Row : public Item
{
public:
    Row(std::initializer_list<Item> items) : Row(std::vector(items)) {}
    explicit Row(const std::vector<Item>& items);
};

/// Lines of a label, a field and what follows it (a unit, a button). A line of one item spans the form.
///
/// The label's mnemonic leads to the field, and the texts of a line are greyed and hidden with the field before them.
class Form : public Item
{
public:
    using Line = std::vector<Item>;

    Form(std::initializer_list<Line> lines) : Form(std::vector(lines)) {}
    explicit Form(const std::vector<Line>& lines);
};

/// Items in rows and columns. Texts follow the fields of their row as in a form.
class Grid : public Item
{
public:
    using Line = std::vector<Item>;

    Grid(std::initializer_list<Line> lines) : Grid(std::vector(lines)) {}
    explicit Grid(const std::vector<Line>& lines);
};

/// A titled frame around a column of items.
class Group : public Item
{
public:
    template <class... Items>
    Group(const std::string& title, const Items&... items) : Group(title, Column{Item(items)...}, 0)
    {}

    /// Gives the frame a name by which the dialog can enable it, with all that it holds.
    Group& Named(const std::string& name);

private:
    Group(const std::string& title, const Column& content, int);
};

/// A little fixed room that sets items apart.
QWidget* Gap();

/// A label that leads to a field elsewhere, and is greyed and hidden with it.
QWidget* LabelFor(const std::string& label, QWidget& field);
/// A list or a notes field below its label.
Item Labelled(const std::string& label, QWidget* field);

/// Turns an arrangement into a widget that has a name, so that the dialog can enable or hide it as a whole.
QWidget* Panel(const std::string& name, const Item& content);

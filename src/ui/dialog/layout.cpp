/*
 * Turns nested descriptions of a dialog into Qt layouts. An `Item` carries a widget, a layout or a
 * stretch, and with it what its surroundings need to know: where it can grow, whether it is framed
 * by a group, and which forms in it have a label column. Columns, rows, forms and grids read this
 * from their items to share out spare room, so the inside is built before the outside. On the way,
 * texts are tied to the fields beside them.
 */
#include "ui/dialog/layout.h"

#include "ui/dialog/controls.h"
#include "ui/qt_text.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <map>

namespace {

constexpr int kRoomBelowLabel = 4;

/// Keeps a text as enabled and as visible as the field that it belongs to.
class CFollower : public QObject
{
public:
    CFollower(QLabel& text, QWidget& field) : QObject(&text), m_text(text)
    {
        // The filter hears only of later changes, so the present state is copied here.
        text.setEnabled(field.isEnabled());
        field.installEventFilter(this);
    }

    bool eventFilter(QObject* field, QEvent* event) override
    {
        // The two `ToParent` events come when the field itself is hidden or shown, even while the
        // dialog is not open.
        if (event->type() == QEvent::EnabledChange)
            m_text.setEnabled(static_cast<QWidget*>(field)->isEnabled());
        else if (event->type() == QEvent::HideToParent || event->type() == QEvent::ShowToParent)
            m_text.setHidden(event->type() == QEvent::HideToParent);
        return false;
    }

private:
    QLabel& m_text;
};

void Caption(QLabel& label, QWidget& field)
{
    // Gives a mnemonic in the label its target, and lets `SetLabelOf` find the label.
    label.setBuddy(&field);
    new CFollower(label, field);
}

int LabelWidth(const QGridLayout& form)
{
    int width = 0;
    // The same item in both columns is one that spans the line; it is no label and must not widen
    // their column.
    for (int row = 0; row < form.rowCount(); ++row)
        if (QLayoutItem* label = form.itemAtPosition(row, 0); label && label != form.itemAtPosition(row, 1))
            width = std::max(width, label->sizeHint().width());
    return width;
}

/// Makes the fields of forms that stand below each other start on one line.
void LineUp(const std::vector<QGridLayout*>& forms)
{
    // All are measured before any is set: labels 60 and 90 wide give both forms a column of 90.
    int labelWidth = 0;
    for (const QGridLayout* form : forms)
        labelWidth = std::max(labelWidth, LabelWidth(*form));
    for (QGridLayout* form : forms)
        form->setColumnMinimumWidth(0, labelWidth);
}

} // namespace

Item::Item(QWidget* widget) : m_widget(widget)
{
    // Read once, here: a size policy that changes later goes unnoticed.
    if (widget)
        m_grows = widget->sizePolicy().expandingDirections();
    // `expandingDirections` leaves out `Ignored`, although such a widget takes all the room it can
    // get.
    if (widget && widget->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
        m_grows |= Qt::Horizontal;
}

Item::Item(const std::string& text) : Item(Label({}, text)) {}

QLayout* Item::ToLayout() const
{
    // An item without a layout is wrapped in a new column at each call.
    return m_layout ? m_layout : Column{*this}.m_layout;
}

// A text that starts the line or ends in a colon is the label of what comes next; any other follows what came before.
void Item::TieTextsToFields(const std::vector<Item>& line)
{
    QWidget* field = nullptr;
    // In "Date:", edit, "optional" the first text becomes the edit's label, and the last one
    // follows the edit.
    for (std::size_t i = 0; i < line.size(); ++i) {
        auto* text = qobject_cast<QLabel*>(line[i].m_widget);
        QWidget* next = i + 1 < line.size() ? line[i + 1].m_widget : nullptr;
        // A text equal to `field` was just captioned by the label before it, and must not follow
        // itself. An item without a widget clears `field`, so a text behind a nested layout has
        // nothing to follow.
        if (!text || text == field) {
            field = line[i].m_widget;
        } else if (next && (text->text().endsWith(u':') || (i == 0 && !qobject_cast<QLabel*>(next)))) {
            Caption(*text, *next);
            field = next;
        } else if (field) {
            new CFollower(*text, *field);
        }
    }
}

void Item::AddTo(QGridLayout& grid, int row, int column, int columnSpan) const
{
    if (m_widget)
        grid.addWidget(m_widget, row, column, 1, columnSpan);
    else if (m_layout)
        grid.addLayout(m_layout, row, column, 1, columnSpan);
    if (m_grows & Qt::Vertical)
        grid.setRowStretch(row, 1);
}

// Spare room goes to the items that can use it, else to a stretch, else to the groups, else behind the last item.
void Item::Stack(Qt::Orientation direction, const std::vector<Item>& items)
{
    auto* box = new QBoxLayout(direction == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_layout = box;
    // Every item has to be seen first, since the share of each depends on what the others can do.
    for (const Item& item : items) {
        m_grows |= item.m_grows;
        m_framed |= item.m_framed;
    }
    const bool grows = m_grows & direction;
    const bool hasStretch = std::ranges::any_of(items, &Item::m_stretch);
    for (const Item& item : items) {
        // Serves as a stretch factor of 1 or 0: beside a growing edit, a plain text gets 0 and so
        // does a stretch.
        const bool takesRoom = grows ? bool(item.m_grows & direction) : hasStretch ? item.m_stretch : item.m_framed;
        if (item.m_widget)
            box->addWidget(item.m_widget, takesRoom);
        else if (item.m_layout)
            box->addLayout(item.m_layout, takesRoom);
        else if (item.m_stretch)
            box->addStretch(takesRoom);
    }
    // In a dialog's outermost column this is the spacer that `KeepFootAtBottom` moves above the
    // buttons.
    if (!grows && !hasStretch && !m_framed)
        box->addStretch(1);
}

Column::Column(const std::vector<Item>& items)
{
    Stack(Qt::Vertical, items);
    // Includes the forms of nested columns and groups, which are lined up again as part of the
    // larger set.
    for (const Item& item : items)
        m_forms.insert(m_forms.end(), item.m_forms.begin(), item.m_forms.end());
    LineUp(m_forms);
}

Row::Row(const std::vector<Item>& items)
{
    TieTextsToFields(items);
    Stack(Qt::Horizontal, items);
}

Form::Form(const std::vector<Line>& lines)
{
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    m_layout = grid;
    m_forms = {grid};
    int row = 0;
    // Stays 0 until a line edit has come by, which asks for no extra height.
    int fieldHeight = 0;
    for (const Line& line : lines) {
        TieTextsToFields(line);
        if (line.size() == 1) {
            // Spans both columns, by which `LabelWidth` tells it from a label.
            line.front().AddTo(*grid, row++, 0, 2);
            m_grows |= line.front().m_grows;
        } else if (line.size() > 1) {
            Item rest;
            rest.Stack(Qt::Horizontal, {line.begin() + 1, line.end()});
            line.front().AddTo(*grid, row, 0);
            rest.AddTo(*grid, row++, 1);
            // Otherwise the label would stand halfway down a tall field.
            if (rest.m_grows & Qt::Vertical)
                grid->setAlignment(line.front().m_widget, Qt::AlignTop);
            m_grows |= rest.m_grows;
            // A fact that is only shown keeps the pace of the fields above it.
            if (qobject_cast<QLineEdit*>(line[1].m_widget))
                fieldHeight = line[1].m_widget->sizeHint().height();
            else if (qobject_cast<QLabel*>(line[1].m_widget))
                line[1].m_widget->setMinimumHeight(fieldHeight);
        }
    }
}

// Spare width goes to the columns that can use it, else to those with groups, else behind the last.
Grid::Grid(const std::vector<Line>& lines)
{
    auto* grid = new QGridLayout;
    m_layout = grid;
    // Stretch and label width are settled for a column as a whole, so its items are gathered over
    // all rows.
    std::map<int, Line> columns;
    for (int row = 0; row < std::ssize(lines); ++row) {
        TieTextsToFields(lines[row]);
        for (int column = 0; column < std::ssize(lines[row]); ++column) {
            const Item& item = lines[row][column];
            item.AddTo(*grid, row, column);
            m_grows |= item.m_grows;
            m_framed |= item.m_framed;
            columns[column].push_back(item);
        }
    }
    const bool grows = m_grows & Qt::Horizontal;
    for (const auto& [column, items] : columns) {
        std::vector<QGridLayout*> forms;
        for (const Item& item : items) {
            forms.insert(forms.end(), item.m_forms.begin(), item.m_forms.end());
            if (grows ? bool(item.m_grows & Qt::Horizontal) : item.m_framed)
                grid->setColumnStretch(column, 1);
        }
        LineUp(forms);
    }
    // A grid that starts with a label and does not grow is passed on as a form, so that a column
    // around it lines up its labels with those of other forms.
    if (!columns.empty() && qobject_cast<QLabel*>(columns[0].front().m_widget) && !m_grows)
        m_forms = {grid};
    // With columns 0 to 2 this puts the stretch on an empty column 3.
    if (!m_framed && !grows)
        grid->setColumnStretch(grid->columnCount(), 1);
}

Group::Group(const std::string& title, const Column& content, int)
{
    m_widget = new QGroupBox(ToQt(title));
    m_widget->setLayout(content.m_layout);
    m_grows = content.m_grows;
    // Lets a column outside give forms in separate groups one label width.
    m_forms = content.m_forms;
    m_framed = true;
}

Group& Group::Named(const std::string& name)
{
    m_widget->setObjectName(ToQt(name));
    return *this;
}

QWidget* Gap()
{
    auto* gap = new QWidget;
    gap->setFixedSize(6, 6);
    return gap;
}

QWidget* LabelFor(const std::string& label, QWidget& field)
{
    QLabel* text = Label({}, label);
    Caption(*text, field);
    return text;
}

Item Labelled(const std::string& label, QWidget* field)
{
    Item labelled = Column{LabelFor(label, *field), field};
    // Without a spacing of its own the column would take that of the layout around it.
    labelled.ToLayout()->setSpacing(kRoomBelowLabel);
    return labelled;
}

QWidget* Panel(const std::string& name, const Item& content)
{
    auto* panel = new QWidget;
    panel->setObjectName(ToQt(name));
    panel->setLayout(content.ToLayout());
    panel->layout()->setContentsMargins({});
    // Turns the content's growth into a size policy, from which an `Item` made of the panel reads
    // it again.
    const auto policy = [&](Qt::Orientation direction) {
        return content.m_grows & direction ? QSizePolicy::Expanding : QSizePolicy::Preferred;
    };
    panel->setSizePolicy(policy(Qt::Horizontal), policy(Qt::Vertical));
    return panel;
}

/*
 * Lets the user pick a font for each text area of one view option. The selected area decides what
 * `ShowFont` displays and what `OnChangeFont` edits, and an accepted font goes straight into the
 * option.
 */
#include "app/calendar/fonts_dlg.h"

#include "app/calendar/calendar_style.h"

#include <QFontDialog>

CFontsDlg::CFontsDlg(QWidget* parent, CViewOption& option)
    : CDialog(parent, "Fonts"), m_option(option), m_areas(ListView("areas")->Lines(5))
{
    SetBody(Column{Labelled("&Text areas:", m_areas),
                   Row{Column{NameLabel("face"), Hint("remark")}, Button("&Change...", [this] { OnChangeFont(); })},
                   CloseButton()});
    m_areas->SetChoices(ChoicesOf(TextList::CalendarTextAreas));
    // The list's keys are the values of `ViewArea`, and `GetArea` casts them back.
    m_areas->Select(static_cast<int>(ViewArea::HeaderAndFooter));
    m_areas->OnDoubleClick([this] { OnChangeFont(); });
    OnChange({"areas"}, [this] { ShowFont(); });
    EnableWhen({"Change"}, [this] { return m_areas->HasSelection(); });
    ShowFont();
}

void CFontsDlg::ShowFont()
{
    // `GetArea` takes the first selected key, so it may be called only while there is a selection.
    const ViewFont* font = m_areas->HasSelection() ? &m_option.GetFont(GetArea()) : nullptr;
    SetText("face", font ? font->faceName.GetText() : "");
    SetText("remark", font && IsStandardFont(*font, GetArea()) ? "Shown in the desktop's font until changed" : "");
}

void CFontsDlg::OnChangeFont()
{
    // The change is made in a copy, so a cancelled dialog or a refused font leaves the option as
    // it was.
    ViewFonts fonts = m_option.GetFonts();
    ViewFont& stored = fonts.at(static_cast<std::size_t>(GetArea()));
    bool accepted = false;
    const QFont chosen = QFontDialog::getFont(&accepted, InPoints(CalendarFont(stored, GetArea())), this);
    if (!accepted)
        return;
    if (const auto fault = FindForeignCharacterFault(chosen.family())) {
        ShowMessageBox(*fault);
        return;
    }
    StoreFont(chosen, stored);
    m_option.SetFonts(fonts);
    SetChanged();
    ShowFont();
}

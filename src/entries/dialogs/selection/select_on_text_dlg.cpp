/*
 * Asks for a search pattern, which the text field writes into m_pattern.
 */
#include "entries/dialogs/selection/select_on_text_dlg.h"

CSelectOnTextDlg::CSelectOnTextDlg(QWidget* parent) : CDialog(parent, "Select on text")
{
    SetBody(Column{Labelled("&Search for:", TextField("pattern", m_pattern)),
                   Hint({}, "Capitals matter: [Rr]ain finds both \"Rain\" and \"rain\"."),
                   OkCancel(HelpTopic::TextSearch)});
    // Gives the help button a text of its own.
    SetText("Help", "&Help on expressions");
}

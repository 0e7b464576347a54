/*
 * Edits, checks, sorts and describes general notes. A NoteForm carries one note through its editor
 * and finds the record again by id when it is stored. The listing order is read from the settings
 * and saved back under the same two keys, and SortNotes applies it.
 */
#include "records/events/notes.h"

#include "model/settings/saved_choice.h"
#include "util/string_table.h"
#include "util/text.h"

namespace {

constexpr SettingKey kByDateKey{SettingsGroup::Miscellaneous, 3};
constexpr SettingKey kOrderKey{SettingsGroup::Miscellaneous, 4};
constexpr std::size_t kListedTextLength = 35;

std::ptrdiff_t RankOfType(const CGeneralNote* note)
{
    constexpr std::array kTypes = {NoteType::Accident, NoteType::General, NoteType::Health};
    // Accident ranks 0, General 1 and Health 2. Any other type is not found and gets 3, which puts
    // it last.
    return std::ranges::find(kTypes, note->GetType()) - kTypes.begin();
}

std::string_view FirstLine(std::string_view text)
{
    // Ends at the first control character, so a tab cuts the text as a line break does. Taken as
    // unsigned, the bytes of non-ASCII letters are not mistaken for control characters.
    return {text.begin(), std::ranges::find_if(text, [](unsigned char character) { return character < ' '; })};
}

} // namespace

NoteForm::NoteForm(const CGeneralNote& note)
    : id(note.GetId()), date(note.GetDate()), type(note.GetType()), text(note.GetText())
{}

const CGeneralNote& NoteForm::StoreTo(CGeneralNoteList& notes) const
{
    const auto fill = [this](CGeneralNote& note) {
        note.SetDate(date);
        note.SetType(type);
        note.SetText(text);
    };
    if (CGeneralNote* note = notes.FindById(id)) {
        fill(*note);
        note->Touch();
        // The date may have changed, and with it the note's place in the list.
        notes.Reinsert(*note);
        return *note;
    }
    // Reached with id 0, and also when the note with this id is no longer in the list.
    auto added = std::make_unique<CGeneralNote>();
    fill(*added);
    return notes.AddSorted(std::move(added));
}

Verdict CheckNote(const NoteForm& form)
{
    // Relies on Health being the last of the valid types.
    if (form.type > NoteType::Health)
        return Refusal{"type", Msg::UnknownType};
    if (form.text.empty() && !AskYesNo(Msg::NoTextGiven))
        return Refusal{"text", std::nullopt};
    return {};
}

NoteOrder::NoteOrder(const CValueList& settings)
    : byDate(settings.GetBool(kByDateKey, true)), dates(LoadDateOrder(settings, kOrderKey, DateOrder::Ascending))
{}

void NoteOrder::Save(CValueList& settings) const
{
    SaveDateOrder(settings, kOrderKey, dates);
    settings.SetBool(kByDateKey, byDate);
}

std::vector<const CGeneralNote*> SortNotes(const CGeneralNoteList& notes, const NoteOrder& order)
{
    std::vector<const CGeneralNote*> sorted = AllInOrder(notes, order.dates);
    if (!order.byDate)
        std::ranges::stable_sort(sorted, {}, RankOfType);
    return sorted;
}

Cells DescribeNote(const CGeneralNote& note)
{
    return {note.GetDateText(), ListItem(TextList::NoteTypes, note.GetType()),
            Cut(FirstLine(note.GetText()), kListedTextLength)};
}

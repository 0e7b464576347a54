#pragma once

#include "model/date_order.h"
#include "model/records/general_note.h"
#include "model/settings/value_list.h"
#include "util/message_box.h"
#include "util/table.h"

/// A general note as its editor shows it.
struct NoteForm
{
    NoteForm() = default;
    explicit NoteForm(const CGeneralNote& note);
    /// Stores into the note of `id`, or adds a new one, and returns it.
    const CGeneralNote& StoreTo(CGeneralNoteList& notes) const;

    Id id = 0;
    CDate date;
    NoteType type = NoteType::General;
    std::string text;
};

Verdict CheckNote(const NoteForm& form);

/// How the notes are listed.
struct NoteOrder
{
    explicit NoteOrder(const CValueList& settings);
    void Save(CValueList& settings) const;

    bool byDate; ///< Otherwise by type first.
    DateOrder dates;
};

std::vector<const CGeneralNote*> SortNotes(const CGeneralNoteList& notes, const NoteOrder& order);
/// Date, type and the start of the first line.
Cells DescribeNote(const CGeneralNote& note);

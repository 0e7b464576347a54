/*
 * Holds five free texts that describe a diary, and passes them to the archive and to the export.
 * The setters take their text by value and move it into place, and none of them records that
 * something changed.
 */
#pragma once

#include "platform/archive.h"
#include "platform/export_writer.h"

/// What a diary says about itself.
class CDocInfo
{
public:
    const std::string& GetTitle() const { return m_title; }
    void SetTitle(std::string title) { m_title = std::move(title); }
    const std::string& GetSubject() const { return m_subject; }
    void SetSubject(std::string subject) { m_subject = std::move(subject); }
    const std::string& GetOwner() const { return m_owner; }
    void SetOwner(std::string owner) { m_owner = std::move(owner); }
    const std::string& GetKeywords() const { return m_keywords; }
    void SetKeywords(std::string keywords) { m_keywords = std::move(keywords); }
    const std::string& GetComments() const { return m_comments; }
    void SetComments(std::string comments) { m_comments = std::move(comments); }

    // The order of the arguments is the file's layout, so a new field cannot go between them
    // without making existing files unreadable. The export leaves out the reserved byte.
    void Serialize(CArchive& ar) { ar(m_title, m_subject, m_owner, m_keywords, m_comments, m_reserved); }
    void Export(CExportWriter& out) const { out(m_title, m_subject, m_owner, m_keywords, m_comments); }

private:
    std::string m_title;
    std::string m_subject;
    std::string m_owner;
    std::string m_keywords;
    std::string m_comments;
    std::uint8_t m_reserved = 0; ///< Without effect, but part of the file.
};

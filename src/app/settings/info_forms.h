#pragma once

#include "model/settings/doc_info.h"
#include "model/settings/personal.h"

/// The personal information as its dialog shows it.
struct PersonalForm
{
    explicit PersonalForm(const CPersonal& personal);
    void StoreTo(CPersonal& personal) const;

    std::string name;
    CPersonal::Address address;
    std::string email;
    std::string phone;
    CDate birthDate;
    bool isMale;
};

/// The document information as its dialog shows it.
struct DocInfoForm
{
    explicit DocInfoForm(const CDocInfo& info);
    void StoreTo(CDocInfo& info) const;

    std::string title;
    std::string subject;
    std::string owner;
    std::string keywords;
    std::string comments;
};

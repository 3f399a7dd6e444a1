#pragma once

#include <string_view>

#include "standins/phone/phone_options.h"

/// The results of the phone's methods: its identity, its switches and its measures.
class PhoneAnswers {
public:
    /// A `FatalError` when an answer in the options is not of the type that its method gives.
    explicit PhoneAnswers(const PhoneOptions& options);

    /// No result for a method that has none.
    PhoneValue To(std::string_view method) const;

private:
    decltype(PhoneOptions::answers) _given;
    bool _hasAdverts;
};

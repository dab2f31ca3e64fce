#pragma once
// Helpers of the pure-logic tests.

#include "framework/core/errors.h"

#include <QString>
#include <functional>
#include <string>

namespace tes::test {

inline std::string str(const QString &s) { return s.toStdString(); }

// The text of the AppError the call raises, or "<no error>".
inline std::string errorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const AppError &e) {
        return str(e.text());
    }
    return "<no error>";
}

} // namespace tes::test

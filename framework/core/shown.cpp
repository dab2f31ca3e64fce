/*
 * Default bodies for the reads only a page supports: a tick or the sum throws std::logic_error
 * naming what was read, while the separator is whatever decimalSeparator() gives.
 */
#include "framework/core/shown.h"

#include "framework/core/numbers.h"

#include <stdexcept>
#include <string>

namespace tes {

namespace {

[[noreturn]] void notShown(const std::string &what)
{
    throw std::logic_error("a formula reads " + what + ", which only a page shows");
}

} // namespace

bool Shown::ticked(const QString &name) const { notShown("the tick of " + name.toStdString()); }

long long Shown::sum() const { notShown("the sum of points"); }

QChar Shown::separator() const { return decimalSeparator(); }

} // namespace tes

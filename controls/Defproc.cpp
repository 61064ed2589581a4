/*
 * Both functions return the default they are given, whatever the text.
 */
#include "Defproc.h"

#include <QString>

double StrToDateSafe(const QString &, double defaultDate) { return defaultDate; }
long double StrToFloatSafe(const QString &, long double defaultValue) { return defaultValue; }

// SPDX-License-Identifier: MIT
#include "ui/widgets/classcomps.h"

TStringsComp::TStringsComp(QObject *owner)
    : QObject(owner)
{
}

TStringsComp::~TStringsComp() = default;

void TStringsComp::SetStrings(const QStringList &strings)
{
    // Assigning the owned list to itself must leave it as it is.
    if (&strings != &m_strings)
        m_strings = strings;
}

// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QStringList>

// A non-visual component that carries a list of strings in a window design,
// so that lists the window's logic needs (and no control shows as such) live
// with the window and are owned by it.
class TStringsComp : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList Strings READ Strings WRITE SetStrings)

public:
    explicit TStringsComp(QObject *owner = nullptr);
    ~TStringsComp() override;

    // The owned list; callers may read and edit it in place.
    QStringList &Strings() { return m_strings; }
    const QStringList &Strings() const { return m_strings; }
    // Copies the lines of `strings` into the owned list; `strings` stays the
    // caller's.
    void SetStrings(const QStringList &strings);

private:
    QStringList m_strings;
};

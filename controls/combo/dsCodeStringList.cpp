// SPDX-License-Identifier: MIT
#include "controls/combo/dsCodeStringList.h"

#include <utility>

// Keeps each text and its object in one entry, so both move together, and reports changes through
// a single callback. Methods that alter entries end in Changed, which calls back at once or,
// inside a batch, only sets a flag that the outermost EndUpdate acts on. Constructors notify no
// one, as no callback is set yet. Indexes are not checked here, so callers must pass valid ones.
TCodeStringList::TCodeStringList(std::initializer_list<QString> strings)
{
    for (const QString &string : strings)
        m_entries.append({string, {}});
}

TCodeStringList::TCodeStringList(const QStringList &strings)
{
    Assign(strings);
}

TCodeStringList::TCodeStringList(const TCodeStringList &other)
    : m_entries(other.m_entries)
{
}

TCodeStringList &TCodeStringList::operator=(const TCodeStringList &other)
{
    // The target keeps its own callback and batch depth. Assigning a list to itself raises
    // nothing.
    if (this != &other) {
        m_entries = other.m_entries;
        Changed();
    }
    return *this;
}

void TCodeStringList::SetStrings(int index, const QString &string)
{
    m_entries[index].string = string;
    Changed();
}

void TCodeStringList::SetObjects(int index, const QVariant &object)
{
    m_entries[index].object = object;
    Changed();
}

int TCodeStringList::Add(const QString &string)
{
    return AddObject(string, {});
}

int TCodeStringList::AddObject(const QString &string, const QVariant &object)
{
    m_entries.append({string, object});
    Changed();
    return Count() - 1;
}

void TCodeStringList::Insert(int index, const QString &string, const QVariant &object)
{
    // An index equal to Count() appends.
    m_entries.insert(index, {string, object});
    Changed();
}

void TCodeStringList::Delete(int index)
{
    m_entries.removeAt(index);
    Changed();
}

void TCodeStringList::Clear()
{
    if (m_entries.isEmpty())
        return;
    m_entries.clear();
    Changed();
}

void TCodeStringList::Exchange(int index1, int index2)
{
    if (index1 == index2)
        return;
    m_entries.swapItemsAt(index1, index2);
    Changed();
}

int TCodeStringList::IndexOf(const QString &string) const
{
    for (int i = 0; i < Count(); ++i) {
        if (m_entries.at(i).string == string)
            return i;
    }
    return -1;
}

void TCodeStringList::Assign(const QStringList &strings)
{
    m_entries.clear();
    m_entries.reserve(strings.size());
    for (const QString &string : strings)
        m_entries.append({string, {}});
    // Replacing the whole list raises one notification, even when it was empty and stays so.
    Changed();
}

QStringList TCodeStringList::ToStringList() const
{
    QStringList strings;
    strings.reserve(Count());
    for (const Entry &entry : m_entries)
        strings.append(entry.string);
    return strings;
}

void TCodeStringList::BeginUpdate()
{
    ++m_updateCount;
}

void TCodeStringList::EndUpdate()
{
    if (m_updateCount == 0)
        return;
    // The depth is already 0 and the flag cleared when the callback runs, so a change made inside
    // it notifies at once. With two nested brackets, the first EndUpdate takes the depth from 2 to
    // 1 and leaves the flag alone.
    if (--m_updateCount == 0 && std::exchange(m_changedInUpdate, false) && m_onChange)
        m_onChange();
}

void TCodeStringList::Changed()
{
    if (m_updateCount > 0)
        m_changedInUpdate = true;
    else if (m_onChange)
        m_onChange();
}

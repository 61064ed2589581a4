// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <initializer_list>

// A list of strings in which every entry carries one object beside its
// text. Moving entries (Exchange, Insert, Delete) moves the objects with
// them. Copying a list copies the entries only: the copy has its own change
// notification and is not inside a batch update.
class TCodeStringList
{
public:
    TCodeStringList() = default;
    TCodeStringList(std::initializer_list<QString> strings);
    explicit TCodeStringList(const QStringList &strings);
    TCodeStringList(const TCodeStringList &other);
    TCodeStringList &operator=(const TCodeStringList &other);

    int Count() const { return int(m_entries.size()); }
    bool IsEmpty() const { return m_entries.isEmpty(); }

    // Index must lie in 0 .. Count() - 1.
    const QString &Strings(int index) const { return m_entries.at(index).string; }
    void SetStrings(int index, const QString &string);
    const QVariant &Objects(int index) const { return m_entries.at(index).object; }
    void SetObjects(int index, const QVariant &object);

    // Both return the index of the new entry.
    int Add(const QString &string);
    int AddObject(const QString &string, const QVariant &object);
    void Insert(int index, const QString &string, const QVariant &object = {});
    void Delete(int index);
    void Clear();
    // Swaps the entries at the two indexes, texts and objects together.
    void Exchange(int index1, int index2);
    // First entry equal to string (exactly), or -1.
    int IndexOf(const QString &string) const;

    // Replaces the entries by the strings, with empty objects.
    void Assign(const QStringList &strings);
    QStringList ToStringList() const;

    // A batch update bracket; brackets nest. Changes inside the outermost
    // bracket raise one change notification at its end, if anything changed.
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return m_updateCount; }

    // Called after each change, or once at the end of a batch update.
    void SetOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }

    friend bool operator==(const TCodeStringList &a, const TCodeStringList &b)
    {
        return a.m_entries == b.m_entries;
    }

private:
    struct Entry
    {
        QString string;
        QVariant object;
        friend bool operator==(const Entry &, const Entry &) = default;
    };

    void Changed();

    QList<Entry> m_entries;
    int m_updateCount = 0;
    bool m_changedInUpdate = false;
    std::function<void()> m_onChange;
};

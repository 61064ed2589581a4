// SPDX-License-Identifier: MIT
#pragma once

#include "controls/dsColors.h"

#include <QLineEdit>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>

// Display formats of TdsEdit. Ordinals matter: 1-5 are the numeric formats,
// 6-9 the date formats, 10-11 the time formats, 12-18 the masked formats.
enum TFormat : std::uint8_t {
    foText, foReal, foInteger, foDollar, foPercent, foPctNS, foDate,
    foFullDate, foShortDate, foShort4Date, foTime, foMTime, foPhone, foSocial, foZipCode,
    foPhoneExt, foVisaMC, foAmex, foCustom
};

// Behaviour flags; each value is its bit number in TSuperOptions.
enum TSuperOption {
    soAutoAlign = 0, soMinMaxUsed, soRoundValue, soShowZero, soShowGray,
    soAllowspaces, soEnterToTab, soSpaceToUnderscore, soAlphaOnly, soNumericOnly,
    soMinMaxZero, soEuroNumbers, soProperCase
};

// A 16-bit set of TSuperOption.
class TSuperOptions
{
public:
    constexpr TSuperOptions() = default;
    constexpr TSuperOptions(std::initializer_list<TSuperOption> options)
    {
        for (TSuperOption option : options)
            m_bits = static_cast<std::uint16_t>(m_bits | Bit(option));
    }

    constexpr bool Contains(TSuperOption option) const { return (m_bits & Bit(option)) != 0; }
    constexpr std::uint16_t ToInt() const { return m_bits; }
    [[nodiscard]] static constexpr TSuperOptions FromInt(std::uint16_t bits)
    {
        TSuperOptions options;
        options.m_bits = bits;
        return options;
    }

    constexpr TSuperOptions &Include(TSuperOption option)
    {
        m_bits = static_cast<std::uint16_t>(m_bits | Bit(option));
        return *this;
    }
    constexpr TSuperOptions &Exclude(TSuperOption option)
    {
        m_bits = static_cast<std::uint16_t>(m_bits & ~Bit(option));
        return *this;
    }

    friend constexpr bool operator==(TSuperOptions, TSuperOptions) = default;

private:
    static constexpr std::uint16_t Bit(TSuperOption option)
    {
        return static_cast<std::uint16_t>(1u << unsigned(option));
    }

    std::uint16_t m_bits = 0;
};

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

class TdsEditMask;

// The pack's formatted edit: holds a number (or a date, or a time of day) in
// Value, shows it in one of nineteen formats, keeps text and value in step on
// Enter and on leaving the field, and keeps the value within MinValue and
// MaxValue when soMinMaxUsed is set.
//
// Dates are whole days counted from 30 December 1899 (day 0); times are
// fractions of a day.
class TdsEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(TSuperOptions Options READ Options WRITE SetOptions)
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(TFormat Format READ Format WRITE SetFormat)
    Q_PROPERTY(long double Value READ Value WRITE SetValue)
    Q_PROPERTY(long double MinValue READ MinValue WRITE SetMinValue)
    Q_PROPERTY(long double MaxValue READ MaxValue WRITE SetMaxValue)
    Q_PROPERTY(std::int16_t Decimals READ Decimals WRITE SetDecimals)
    Q_PROPERTY(std::int16_t Digits READ Digits WRITE SetDigits)
    Q_PROPERTY(bool Locator READ Locator WRITE SetLocator)
    Q_PROPERTY(QString CustomMask READ CustomMask WRITE SetCustomMask)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(TColor LocColor READ LocColor WRITE SetLocColor)
    Q_PROPERTY(qint64 AsInteger READ AsInteger)
    Q_PROPERTY(bool Reformatting READ Reformatting)

public:
    // The default options: soAutoAlign, soShowGray, soAllowspaces, soEnterToTab.
    static constexpr TSuperOptions DefaultOptions{soAutoAlign, soShowGray, soAllowspaces,
                                                  soEnterToTab};

    explicit TdsEdit(QWidget *parent = nullptr);
    ~TdsEdit() override;

    // Properties, in the order a stored form assigns them. Every setter acts
    // at once.
    TSuperOptions Options() const { return m_options; }
    void SetOptions(TSuperOptions options);
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment alignment);
    // Applies the format's edit mask and commits the text; a held date or
    // time is shown in the new format first.
    TFormat Format() const { return m_format; }
    void SetFormat(TFormat format);
    long double Value() const { return m_value; }
    // Assigning the value already held does nothing at all. Otherwise the
    // value is clamped and shown, then ValueChanged() runs.
    void SetValue(long double value);
    // A new bound clamps the held value at once, except while loading.
    long double MinValue() const { return m_minValue; }
    void SetMinValue(long double value);
    long double MaxValue() const { return m_maxValue; }
    void SetMaxValue(long double value);
    std::int16_t Decimals() const { return m_decimals; }
    void SetDecimals(std::int16_t decimals);
    std::int16_t Digits() const { return m_digits; }
    void SetDigits(std::int16_t digits);
    bool Locator() const { return m_locator; }
    void SetLocator(bool locator);
    // Edit mask of foCustom, in the form "mask;save-literals;blank", e.g.
    // "!99/99/99;1; " (see dsEditMask_p.h for the characters it takes).
    QString CustomMask() const { return m_customMask; }
    void SetCustomMask(const QString &mask);
    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    TColor LocColor() const { return m_locColor; }
    void SetLocColor(TColor color);

    // Value truncated toward zero (saturated at the 64-bit limits, 0 for
    // not-a-number); writing goes through SetValue().
    qint64 AsInteger() const;
    void SetAsInteger(qint32 value);

    // The number the field shows for Value: Value rounded as the numeric
    // formats write it (to the shown decimals and Digits), for the percent
    // formats as a fraction again; Value itself in the other formats. Read
    // this where a value must be the one the user sees: in a format without
    // decimals, ShownInteger() is the whole number on the screen, while
    // AsInteger() cuts off the fraction that the text rounded.
    long double ShownValue() const;
    qint64 ShownInteger() const;   // ShownValue() cut toward zero, as AsInteger()

    // True while the control rewrites its own text on entry and exit; those
    // rewrites raise no OnChange.
    bool Reformatting() const { return m_reformatting; }

    // Optional: marks the control as being loaded, as when a stored form is
    // read: until Loaded() the setters write no text and new bounds do not
    // clamp the held value. A Value assigned meanwhile is still clamped, by
    // the bounds in force when it is assigned: with soMinMaxUsed and bounds
    // not yet assigned (both 0) it becomes 0. Loaded() then commits the
    // text, which for a numeric format clamps into the final bounds.
    void BeginLoading();
    // Called once after all properties are assigned: applies colour and
    // format, writes the text from Value and commits it.
    void Loaded();
    bool IsLoading() const { return m_loading; }

    // Reads the shown text back into Value (clamped) and shows it formatted.
    // A date text that the field wrote itself and that nobody changed since
    // keeps the value it was written from, even where the format cannot show
    // that day in full (a month and year, a year outside 1930-2029).
    void CommitText();
    // Numeric formats: reduces the text to its plain, editable form.
    void StripText();
    // Numeric formats: writes Value into the text in the display form.
    void FormatValue();
    // Sets the edit mask (and, with soAutoAlign, the alignment) of Format.
    void ApplyFormat();
    // Recomputes the background colour from focus, enabled and read-only state.
    void UpdateColor();

    // The background colour UpdateColor() last chose (Color until then).
    TColor ShownColor() const { return m_shownColor; }

signals:
    void OnReturn();
    void OnKeyPress(QChar &key);   // may replace the key; '\0' drops it
    void OnEnter();
    void OnExit();                 // after the commit
    void OnChange();

protected:
    // Runs after every assignment through SetValue() that changes the value.
    virtual void ValueChanged();

    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool IsNumericFormat() const;
    bool IsDateTimeFormat() const;
    void Clamp();
    void ShowValue();
    void ClampHeldValue();
    void ApplyZeroRule();
    void FormatDateValue();
    void CommitDateText();
    void ApplyProperCase();
    QChar DecimalMark() const;
    QString NumberText(long double value) const;
    QString StrippedText(QString text) const;
    long double NumberOf(QString stripped) const;
    void SetMask(const QString &editMask);
    void ClearMask();
    QString ShownText() const;
    void SetShownText(const QString &text);
    int ProgramMaxLength() const;
    void ApplyShownColor();
    bool ApplyTextColor(QPalette &palette, const QColor &background);
    void ApplyAlignment();
    void EnterField();
    void ExitField();
    bool OwnEnabled() const;
    bool ParentDisabled() const;
    QChar PassKey(QChar key);
    QString PassText(const QString &text);
    void HandleEnter();
    void TypeKey(QKeyEvent *event, QChar typed, QChar key);
    void TypeText(const QString &text);

    long double m_value = 0;
    TFormat m_format = foText;
    TSuperOptions m_options = DefaultOptions;
    std::int16_t m_decimals = 2;
    std::int16_t m_digits = 8;
    TAlignment m_alignment = taLeftJustify;
    QString m_customMask;
    bool m_reformatting = false;
    long double m_minValue = 0;
    long double m_maxValue = 0;
    bool m_locator = false;
    TColor m_color = clWindow;
    TColor m_locColor = clAqua;

    TColor m_shownColor = clWindow;
    QColor m_keptTextColor;          // the program's text colour while a dark background replaces it
    QColor m_shownTextColor;         // the text colour the field last set
    bool m_loading = false;
    bool m_focused = false;          // between a real entry and a real exit
    bool m_lastOwnEnabled = true;    // tells own enable changes from the parent's
    bool m_silent = false;           // no OnChange from the control's own mask swaps
    bool m_applyingColor = false;
    // QLineEdit cuts assigned text to maxLength and input masks replace it;
    // the program's length is kept here while the control overrides it.
    int m_programMaxLength = -1;     // -1: maxLength() is the program's
    int m_ownMaxLength = -1;         // the length the control last set
    std::unique_ptr<const TdsEditMask> m_mask;   // null without an edit mask

    // The date text FormatDateValue last wrote, and what from.
    struct TWrittenDate
    {
        TFormat format = foText;
        QString text;
        long double value = 0;
    };
    std::optional<TWrittenDate> m_writtenDate;
};

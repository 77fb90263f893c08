#pragma once

#include <QLocale>

// The program's decimal separator comes from Qt's locale, which follows
// LC_ALL, LC_NUMERIC and LANG; the C library's own number conversions stay in
// the "C" locale (see ui::TApplication).

// The locale's decimal separator, or "." when it gives none that is one byte.
char DecimalSeparatorOf(const QLocale& locale);

// Sets the number texts' separator from the locale now and again whenever the
// application is told that the regional settings changed.
void FollowLocaleDecimalSeparator();

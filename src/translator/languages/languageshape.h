#ifndef LANGUAGESHAPE_H
#define LANGUAGESHAPE_H

#include "types.h"
#include "qcstring.h"
#include "translator.h"

/* Declarations shared by the language classes.
 *
 * A class names the release groups it answers itself; every entry is marked override, so a
 * phrase the class forgets to define is a link error and a wrong signature a compile error.
 * QVX_TR_OWN_BEFORE_x declares every operation older than release x.
 */
#define QVX_TR_OWN(name, params, args) QCString name params override;

#define QVX_TR_OWN_IDENTITY                                                                        \
  QCString idLanguage() override;                                                                  \
  QCString latexLanguageSupportCommand() override;                                                 \
  QCString idLanguageCharset() override;

// clang-format off
#define QVX_TR_OWN_BEFORE_1_4_6 QVX_TRANSLATOR_OPS_BASE(QVX_TR_OWN)
#define QVX_TR_OWN_BEFORE_1_5_4 QVX_TR_OWN_BEFORE_1_4_6 QVX_TRANSLATOR_OPS_1_4_6(QVX_TR_OWN)
#define QVX_TR_OWN_BEFORE_1_6_0 QVX_TR_OWN_BEFORE_1_5_4 QVX_TRANSLATOR_OPS_1_5_4(QVX_TR_OWN)
#define QVX_TR_OWN_BEFORE_1_6_3 QVX_TR_OWN_BEFORE_1_6_0 QVX_TRANSLATOR_OPS_1_6_0(QVX_TR_OWN)
#define QVX_TR_OWN_BEFORE_1_7_5 QVX_TR_OWN_BEFORE_1_6_3 QVX_TRANSLATOR_OPS_1_6_3(QVX_TR_OWN)
#define QVX_TR_OWN_BEFORE_1_8_0 QVX_TR_OWN_BEFORE_1_7_5 QVX_TRANSLATOR_OPS_1_7_5(QVX_TR_OWN)
#define QVX_TR_OWN_BEFORE_1_8_2 QVX_TR_OWN_BEFORE_1_8_0 QVX_TRANSLATOR_OPS_1_8_0(QVX_TR_OWN)
#define QVX_TR_OWN_BEFORE_1_8_4 QVX_TR_OWN_BEFORE_1_8_2 QVX_TRANSLATOR_OPS_1_8_2(QVX_TR_OWN)
#define QVX_TR_OWN_ALL QVX_TR_OWN_BEFORE_1_8_4 QVX_TRANSLATOR_OPS_1_8_4(QVX_TR_OWN)
// clang-format on

/** The markers "@0" … "@n-1" joined by ", ", with \a finalSeparator before the last one;
 *  empty for a count of zero or less.
 */
QCString markerList(int numEntries, const char *finalSeparator);

/** A noun built from the stem chosen by \a first_capital and the ending chosen by
 *  \a singular.
 */
QCString nounForm(bool first_capital, bool singular, const char *capitalStem, const char *lowerStem,
                  const char *singularEnding, const char *pluralEnding);

/** The word of \a words for the kinds Class to Exception; empty for any other kind. */
const char *compoundKindWord(CompoundType compType, const char *const words[7]);

/** The entry for a 1-based day of the week (Monday first) or month; empty when out of
 *  range, so a bad date field never reads outside the table.
 */
const char *dayName(const char *const days[7], int dayOfWeek);
const char *monthName(const char *const months[12], int month);

#endif

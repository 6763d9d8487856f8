#ifndef CONDPARSER_H
#define CONDPARSER_H

#include "qcstring.h"

/** Evaluates a section condition: names combined with `&&`, `||`, `!` and parentheses,
 *  a name being true when it is listed in ENABLED_SECTIONS. `&&` and `||` have the same
 *  precedence and group to the left. Create one on the stack per evaluation.
 */
class CondParser
{
public:
  CondParser() : m_e(nullptr), m_tokenType(NOTHING) {}

  /** The value of \a expr; a syntax error is reported as a warning at \a fileName,
   *  \a lineNr, and the part that failed counts as false. */
  bool parse(const char *fileName, int lineNr, const char *expr);

  enum TOKENTYPE
  {
    NOTHING = -1,
    DELIMITER = 0,
    VARIABLE = 1,
    UNKNOWN = 2
  };
  enum OPERATOR_ID
  {
    UNKNOWN_OP = -1,
    AND = 1,
    OR = 2,
    NOT = 3
  };

private:
  QCString m_err;
  QCString m_expr;
  const char *m_e;
  QCString m_token;
  TOKENTYPE m_tokenType;

  void getToken();
  int getOperatorId(const QCString &opName);
  bool parseLevel1();
  bool parseLevel2();
  bool parseLevel3();
  bool parseVar();
  bool evalOperator(int opId, bool lhs, bool rhs);
  bool evalVariable(const char *varName);
};

#endif

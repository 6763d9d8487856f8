#include "condparser.h"

#include <algorithm>

#include "config.h"
#include "message.h"

namespace
{
bool isOperatorChar(char c)
{
  return c == '!' || c == '&' || c == '|';
}
bool isAlpha(char c)
{
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool isAlphaNum(char c)
{
  return isAlpha(c) || (c >= '0' && c <= '9');
}
} // namespace

bool CondParser::parse(const char *fileName, int lineNr, const char *expr)
{
  m_expr = expr;
  m_err = "";
  m_tokenType = NOTHING;
  m_e = m_expr.isNull() ? "" : m_expr.data();
  getToken();

  bool answer = false;
  if (m_tokenType == DELIMITER && m_token.isEmpty())
  {
    // an empty condition is false without complaint
  }
  else if (m_err.isEmpty())
  {
    answer = parseLevel1();
  }
  if (!m_err.isEmpty())
  {
    warn(fileName, lineNr, "problem evaluating expression '%s': %s", expr ? expr : "",
         m_err.data());
  }
  return answer;
}

void CondParser::getToken()
{
  m_tokenType = NOTHING;
  m_token.resize(0);

  while (*m_e == ' ' || *m_e == '\t')
    m_e++;

  if (*m_e == '\0')
  {
    m_tokenType = DELIMITER;
    return;
  }
  if (*m_e == '(' || *m_e == ')')
  {
    m_tokenType = DELIMITER;
    m_token += *m_e++;
    return;
  }
  if (isOperatorChar(*m_e))
  {
    m_tokenType = DELIMITER;
    while (isOperatorChar(*m_e))
      m_token += *m_e++;
    return;
  }
  if (isAlpha(*m_e))
  {
    m_tokenType = VARIABLE;
    while (isAlphaNum(*m_e))
      m_token += *m_e++;
    return;
  }
  // Nothing sensible can follow an unknown character: the rest is one bad token.
  m_tokenType = UNKNOWN;
  while (*m_e)
    m_token += *m_e++;
  m_err = QCString("Syntax error in part '") + m_token + "'";
}

int CondParser::getOperatorId(const QCString &opName)
{
  if (opName == "&&") return AND;
  if (opName == "||") return OR;
  if (opName == "!") return NOT;
  return UNKNOWN_OP;
}

bool CondParser::parseLevel1()
{
  bool ans = parseLevel2();
  int opId = getOperatorId(m_token);
  while (opId == AND || opId == OR)
  {
    getToken();
    bool rhs = parseLevel2();
    ans = evalOperator(opId, ans, rhs);
    opId = getOperatorId(m_token);
  }
  return ans;
}

bool CondParser::parseLevel2()
{
  if (getOperatorId(m_token) == NOT)
  {
    getToken();
    return !parseLevel3();
  }
  return parseLevel3();
}

bool CondParser::parseLevel3()
{
  if (m_tokenType == DELIMITER && m_token == "(")
  {
    getToken();
    bool ans = parseLevel1();
    if (m_tokenType != DELIMITER || m_token != ")")
    {
      m_err = "Parenthesis ) missing";
      return false;
    }
    getToken();
    return ans;
  }
  return parseVar();
}

bool CondParser::parseVar()
{
  if (m_tokenType == VARIABLE)
  {
    bool ans = evalVariable(m_token.data());
    getToken();
    return ans;
  }
  m_err = m_token.isEmpty() ? "Unexpected end of expression" : "Value expected";
  return false;
}

bool CondParser::evalOperator(int opId, bool lhs, bool rhs)
{
  switch (opId)
  {
  case AND:
    return lhs && rhs;
  case OR:
    return lhs || rhs;
  }
  m_err = QCString().sprintf("Internal error unknown operator: id=%d", opId);
  return false;
}

bool CondParser::evalVariable(const char *varName)
{
  const QStrList &list = Config_getList("ENABLED_SECTIONS");
  return std::find(list.begin(), list.end(), QCString(varName)) != list.end();
}

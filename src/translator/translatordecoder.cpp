#include "translatordecoder.h"

#include <deque>
#include <string>
#include <vector>

#include "portable.h"

static void *const kNoConverter = reinterpret_cast<void *>(-1);

TranslatorDecoder::TranslatorDecoder(Translator *translator)
    : m_translator(translator),
      m_toUtf8(portable_iconv_open("UTF-8", translator->idLanguageCharset())),
      m_fromUtf8(portable_iconv_open(translator->idLanguageCharset(), "UTF-8"))
{
}

TranslatorDecoder::~TranslatorDecoder()
{
  if (m_toUtf8 != kNoConverter) portable_iconv_close(m_toUtf8);
  if (m_fromUtf8 != kNoConverter) portable_iconv_close(m_fromUtf8);
}

QCString TranslatorDecoder::recode(const QCString &s, void *cd)
{
  if (cd == kNoConverter) return s;
  size_t inLeft = s.length();
  const size_t outSize = 4 * inLeft + 1;
  QCString output((int)outSize);
  const char *in = s.data();
  char *out = output.data();
  size_t outLeft = outSize;
  if (in == nullptr || out == nullptr) return s;
  if (portable_iconv(cd, &in, &inLeft, &out, &outLeft) != 0) return s;
  const size_t len = outSize - outLeft;
  if (len == 0) return QCString();
  output.resize((uint)len + 1);
  output.at((uint)len) = '\0';
  return output;
}

namespace
{

/** Hands the caller's names to the wrapped language.
 *
 *  A name that the language's character set holds completely, and that converts back to the
 *  same bytes, reaches the language converted, so rules that look at its letters see them.
 *  Any other name is replaced by a token, "\x01", a digit and "\x02" (ASCII control bytes
 *  that every supported set keeps and no phrase contains), which fill() replaces by the
 *  name once the phrase is UTF-8 again; such a name therefore still comes out encoded once.
 */
class NameTokens
{
public:
  NameTokens(void *fromUtf8, void *toUtf8) : m_fromUtf8(fromUtf8), m_toUtf8(toUtf8) {}

  const char *pass(const char *name)
  {
    if (name == nullptr) return nullptr; // an absent name stays absent
    if (*name == '\0') return "";        // and an empty one stays present
    return add(QCString(name)).data();
  }
  const QCString &pass(const QCString &value) { return add(value); }
  QCString &pass(QCString &value) { return add(value); }
  template <class T> T pass(T value)
  {
    return value; // flags, counts and compound kinds pass as they are
  }

  /** \a phrase with every token replaced by the name it stands for. */
  QCString fill(const QCString &phrase) const
  {
    if (m_values.empty() || phrase.isEmpty()) return phrase;
    QCString result;
    for (const char *p = phrase.data(); *p; p++)
    {
      if (p[0] == '\x01' && p[1] >= '0' && p[1] < char('0' + m_values.size()) && p[2] == '\x02')
      {
        result += m_values[p[1] - '0'];
        p += 2;
      }
      else
      {
        result += *p;
      }
    }
    return result;
  }

private:
  QCString &add(const QCString &value)
  {
    QCString converted;
    if (value.isEmpty() ||
        (convertAll(value, m_fromUtf8, converted) && roundTrips(value, converted)))
    {
      m_passed.push_back(converted);
      return m_passed.back();
    }
    QCString token;
    token += '\x01';
    token += char('0' + m_values.size());
    token += '\x02';
    m_values.push_back(value);
    m_passed.push_back(token);
    return m_passed.back();
  }

  bool roundTrips(const QCString &value, const QCString &converted) const
  {
    QCString back;
    return convertAll(converted, m_toUtf8, back) && back == value;
  }

  /** \a in through \a cd into \a out; false unless every byte converted. */
  static bool convertAll(const QCString &in, void *cd, QCString &out)
  {
    if (cd == kNoConverter || in.isEmpty()) return false;
    size_t inLeft = in.length();
    const size_t outSize = 4 * inLeft + 8;
    std::string buffer(outSize, '\0');
    const char *src = in.data();
    char *dst = buffer.data();
    size_t outLeft = outSize;
    portable_iconv(cd, nullptr, nullptr, nullptr, nullptr); // start from the initial state
    if (portable_iconv(cd, &src, &inLeft, &dst, &outLeft) == (size_t)-1 || inLeft != 0)
      return false;
    buffer.resize(outSize - outLeft);
    if (buffer.find('\0') != std::string::npos) return false;
    out = QCString(buffer);
    return !out.isEmpty();
  }

  void *m_fromUtf8;
  void *m_toUtf8;
  std::vector<QCString> m_values; // the names behind the tokens, by token digit
  std::deque<QCString> m_passed;  // a deque keeps the handed-out references valid
};

/** Length of the well-formed UTF-8 sequence at \a p, or 0 when it is not one. */
int utf8SequenceLength(const unsigned char *p)
{
  const unsigned char c = p[0];
  if (c < 0x80) return 1;
  int len;
  unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
  if (c >= 0xC2 && c <= 0xDF)
    len = 2;
  else if (c >= 0xE0 && c <= 0xEF)
  {
    len = 3;
    if (c == 0xE0) lo = 0xA0; // overlong
    if (c == 0xED) hi = 0x9F; // surrogates
  }
  else if (c >= 0xF0 && c <= 0xF4)
  {
    len = 4;
    if (c == 0xF0) lo = 0x90; // overlong
    if (c == 0xF4) hi = 0x8F; // above U+10FFFF
  }
  else
    return 0;
  if (p[1] < lo || p[1] > hi) return 0;
  for (int i = 2; i < len; i++)
    if (p[i] < 0x80 || p[i] > 0xBF) return 0;
  return len;
}

/** \a s with every byte that does not start a well-formed UTF-8 character replaced by
 *  U+FFFD; a phrase whose conversion failed keeps its readable part.
 */
QCString validUtf8(const QCString &s)
{
  const unsigned char *p = reinterpret_cast<const unsigned char *>(s.data());
  if (p == nullptr) return s;
  const unsigned char *q = p;
  while (*q)
  {
    int len = utf8SequenceLength(q);
    if (len == 0) break;
    q += len;
  }
  if (*q == 0) return s; // the usual case: nothing to mend
  QCString result(reinterpret_cast<const char *>(p), (uint)(q - p));
  while (*q)
  {
    int len = utf8SequenceLength(q);
    if (len == 0)
    {
      result += "\xEF\xBF\xBD";
      q++;
    }
    else
    {
      result += QCString(reinterpret_cast<const char *>(q), (uint)len);
      q += len;
    }
  }
  return result;
}

} // namespace

#define QVX_TR_RECODED(name, params, args)                                                         \
  QCString TranslatorDecoder::name params                                                          \
  {                                                                                                \
    NameTokens tokens(m_fromUtf8, m_toUtf8);                                                       \
    auto call = [&](auto &&...a) { return m_translator->name(tokens.pass(a)...); };                \
    return tokens.fill(validUtf8(toUtf8(call args)));                                              \
  }
QVX_TRANSLATOR_OPS(QVX_TR_RECODED)
#undef QVX_TR_RECODED

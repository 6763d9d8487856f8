#ifndef RTF_TESTGEN_H
#define RTF_TESTGEN_H

// An RTF generator whose page stream is a string, with its state open to the tests, and the
// set-up of the options and styles it reads.
#include <functional>
#include <string>

#include "config.h"
#include "language.h"
#include "qgstringbuffer.h"
#include "quorvex.h"
#include "rtfman/rtfgen.h"
#include "rtfman/rtfstyle.h"

class StringRTFGenerator : public RTFGenerator
{
public:
  StringRTFGenerator() : m_buf(&m_out)
  {
    m_buf.open(IO_WriteOnly);
    t.setDevice(&m_buf);
  }
  ~StringRTFGenerator() override { t.unsetDevice(); }
  /** What has been written so far. */
  std::string text() const { return m_out.data() ? std::string(m_out.data(), m_out.length()) : ""; }
  /** Forgets what has been written; the state stays. */
  void clearText()
  {
    t.unsetDevice();
    m_buf.close();
    m_out.resize(0);
    m_buf.open(IO_WriteOnly);
    t.setDevice(&m_buf);
  }
  int &column() { return col; }
  int &level() { return m_listLevel; }
  bool &omitParagraph() { return m_omitParagraph; }
  bool activeFlag() const { return active; }
  std::vector<bool> &stateStack() { return genStack; }
  const QCString &currentRelPath() const { return relPath; }

private:
  QGString m_out;
  QGStringBuffer m_buf;
};

/** The options an RTF generator reads. */
struct RtfOptions
{
  bool compact = false;
  int tabSize = 4;
};

/** Fresh options with \a o, the English translator and the built-in styles, as a run
 *  without style sheet has them. */
inline void setUpRtf(const RtfOptions &o = {})
{
  Config::instance()->init();
  setTranslator("English");
  Config_getBool("COMPACT_RTF") = o.compact;
  Config_getInt("TAB_SIZE") = o.tabSize;
  Quorvex::spaces.fill(' ', o.tabSize);
  loadDefaultStyles(rtf_Style);
  RTFGenerator::prepareStyleSheet();
  for (RTFListItemInfo &info : rtf_listItemInfo)
    info = RTFListItemInfo();
}

/** The text that \a calls write through a generator made under \a o. */
inline std::string rtfOf(const RtfOptions &o,
                         const std::function<void(StringRTFGenerator &)> &calls)
{
  setUpRtf(o);
  StringRTFGenerator g;
  calls(g);
  return g.text();
}

#endif

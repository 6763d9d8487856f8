#include "outputgen.h"

#include <cstdlib>
#include <cstring>

#include "bufferedfile.h"
#include "message.h"
#include "qfile.h"
#include "qvxassert.h"
#include "textescape.h"

OutputGenerator::OutputGenerator() = default;

OutputGenerator::~OutputGenerator()
{
  t.unsetDevice();
  // the file object closes itself when deleted
}

void OutputGenerator::startPlainFile(const char *name)
{
  fileName = dir + "/" + name;
  auto plain = std::make_unique<QFile>(fileName);
  if (!plain->open(IO_WriteOnly))
  {
    err("Could not open file %s for writing\n", fileName.data());
    exit(1);
  }
  file = std::make_unique<BufferedFile>(std::move(plain));
  t.setDevice(file.get());
}

void OutputGenerator::endPlainFile()
{
  t.unsetDevice();
  file.reset();
  fileName.resize(0);
}

void OutputGenerator::pushGeneratorState()
{
  genStack.push_back(active);
}

void OutputGenerator::writeInlineExceptionEntry(const char *prefix, bool closeBracket)
{
  if (prefix)
    t << " " << QCString(prefix).stripWhiteSpace() << " (";
  else if (closeBracket)
    t << ")";
  else
    t << " ";
}

void OutputGenerator::popGeneratorState()
{
  bool lb = !genStack.empty();
  ASSERT(lb!=0); // keep the spacing: it is the reported text
  if (!lb) return;
  bool top = genStack.back();
  genStack.pop_back();
  if (top)
    enable();
  else
    disable();
}

void OutputGenerator::enableImpl()
{
  // inside a push/pop bracket a generator can only return to its saved state
  active = genStack.empty() ? true : genStack.back();
}

void TextGeneratorOLImpl::writeString(const char *s, bool keepSpaces) const
{
  if (s == nullptr) return;
  if (!keepSpaces)
  {
    m_od.docify(s);
    return;
  }
  // a character of several bytes goes to docify whole, or a writer that replaces what its
  // format cannot show would see its bytes one by one and pass them through unchanged
  char cs[5] = {0, 0, 0, 0, 0};
  for (const char *p = s; *p; p++)
  {
    if (*p == ' ')
    {
      m_od.writeNonBreakableSpace(1);
      continue;
    }
    const int n = utf8CharLength(p);
    memcpy(cs, p, (size_t)n);
    cs[n] = 0;
    m_od.docify(cs);
    p += n - 1;
  }
}

void TextGeneratorOLImpl::writeBreak(int indent) const
{
  m_od.lineBreak("typebreak");
  for (int i = 0; i < indent; i++) m_od.writeNonBreakableSpace(3);
}

void TextGeneratorOLImpl::writeLink(const char *extRef, const char *file, const char *anchor,
                                    const char *text) const
{
  m_od.writeObjectLink(extRef, file, anchor, text);
}

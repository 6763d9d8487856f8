#include "outputgen.h"

#include <cstdlib>
#include <cstring>

#include "message.h"
#include "qfile.h"
#include "qvxassert.h"
#include "textescape.h"

namespace
{
/** A page file written through a buffer of its own. Pages are written in many small pieces,
 *  and a library call per piece costs more than copying it; what is written reaches the file
 *  in the same order, at the latest when the page is closed. */
class BufferedPageFile : public QIODevice
{
public:
  explicit BufferedPageFile(std::unique_ptr<QFile> file) : m_file(std::move(file))
  {
    setOpen(IO_WriteOnly);
  }
  BufferedPageFile(const BufferedPageFile &) = delete;
  BufferedPageFile &operator=(const BufferedPageFile &) = delete;
  ~BufferedPageFile() override { drain(); } // the file closes itself when deleted

  bool open(int) override { return true; }
  void close() override
  {
    drain();
    m_file->close();
    setClosed();
  }
  void flush() override
  {
    drain();
    m_file->flush();
  }
  long long size() const override { return m_file->size() + (long long)m_used; }
  long long readBlock(char *, uint) override { return -1; }
  long long writeBlock(const char *data, uint len) override
  {
    if (len > kCapacity - m_used)
    {
      drain();
      if (len >= kCapacity) return write(data, len);
    }
    memcpy(m_buffer.get() + m_used, data, len);
    m_used += len;
    return (long long)len;
  }
  int getch() override { return -1; }
  int putch(int ch) override
  {
    char c = (char)ch;
    return writeBlock(&c, 1) == 1 ? ch : -1;
  }
  int ungetch(int) override { return -1; }

private:
  static constexpr uint kCapacity = 1u << 16;

  long long write(const char *data, uint len)
  {
    long long n = m_file->writeBlock(data, len);
    if (n != (long long)len) setStatus(IO_WriteError);
    return n;
  }
  void drain()
  {
    if (m_used == 0) return;
    write(m_buffer.get(), m_used);
    m_used = 0;
  }

  std::unique_ptr<QFile> m_file;
  std::unique_ptr<char[]> m_buffer{new char[kCapacity]};
  uint m_used = 0;
};
} // namespace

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
  file = std::make_unique<BufferedPageFile>(std::move(plain));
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

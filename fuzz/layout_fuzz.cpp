// The input is the text of a user's layout file, read over the built-in layout, which is read
// afresh before every input.
#include <cstring>

#include "config.h"
#include "ftextstream.h"
#include "fuzzinit.h"
#include "language.h"
#include "layout.h"
#include "qiodevice.h"

namespace
{
/** A read-only device over the bytes of one input. */
class InputDevice : public QIODevice
{
public:
  InputDevice(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}
  bool open(int mode) override
  {
    setOpen(mode);
    return true;
  }
  void close() override { setClosed(); }
  void flush() override {}
  long long size() const override { return (long long)m_size; }
  long long readBlock(char *data, uint maxlen) override
  {
    size_t n = std::min<size_t>(maxlen, m_size - (size_t)m_index);
    if (n) memcpy(data, m_data + m_index, n);
    m_index += (long long)n;
    return (long long)n;
  }
  long long writeBlock(const char *, uint) override { return -1; }
  int getch() override
  {
    return (size_t)m_index < m_size ? m_data[m_index++] : -1;
  }
  int putch(int) override { return -1; }
  int ungetch(int) override { return -1; }

private:
  const uint8_t *m_data;
  size_t m_size;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  static bool init = false;
  if (!init)
  {
    fuzzInitConfig();
    Config_getBool("QUIET") = true;
    Config_getBool("WARNINGS") = false;
    setTranslator("English");
    init = true;
  }
  LayoutDocManager &manager = LayoutDocManager::instance();
  manager.init();
  InputDevice dev(data, size);
  dev.open(IO_ReadOnly);
  FTextStream t(&dev);
  manager.parse(t, "layout.xml");
  return 0;
}

// The parser interface and the registry that picks a parser by file extension.

#include "parserintf.h"

void ParserManager::registerParser(const char *name, std::unique_ptr<ParserInterface> parser,
                                   bool defParser)
{
  if (name == nullptr || !parser) return;
  ParserInterface *p = parser.get();
  m_owned.push_back(std::move(parser));
  m_parsers[name] = p; // a later parser of the same name is the one found
  if (defParser && m_defaultParser == nullptr) m_defaultParser = p;
}

bool ParserManager::registerExtension(const char *extension, const char *parserName)
{
  if (extension == nullptr || parserName == nullptr) return false;
  auto it = m_parsers.find(parserName);
  if (it == m_parsers.end()) return false;
  m_extensions[extension] = it->second;
  return true;
}

ParserInterface *ParserManager::getParser(const char *extension) const
{
  if (extension == nullptr) return m_defaultParser;
  QCString ext = QCString(extension).lower();
  std::string key = ext.str();
  auto it = m_extensions.find(key);
  // ".php4" or ".html" fall back to ".php" or ".htm" when the longer form is not mapped.
  if (it == m_extensions.end() && key.length() > 4) it = m_extensions.find(key.substr(0, 4));
  return it != m_extensions.end() ? it->second : m_defaultParser;
}

// Outside material in documentation: included example files and the operators that walk through
// them, images copied into the output directories, and graph and chart files.

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "cmdmapper.h"
#include "config.h"
#include "docparser_p.h"
#include "dot.h"
#include "filedef.h"
#include "filelookup.h"
#include "filename.h"
#include "indexlist.h"
#include "inputfile.h"
#include "message.h"
#include "portable.h"
#include "qdir.h"
#include "qfileinfo.h"
#include "quorvex.h"
#include "util.h"
#include "vhdldocgen.h"

using namespace docparser;

namespace
{
/** The text of \a path, read once per run: many includes of one example share it. */
const QCString &cachedFileText(const QCString &path)
{
  // The result is handed out by reference. That holds because a std::map leaves its elements in
  // place when others are added, and nothing is erased here; a container that moves its elements
  // would break it.
  static std::map<std::string, QCString> cache;
  auto it = cache.find(path.str());
  if (it != cache.end()) return it->second;
  static bool filterSourceFiles = Config_getBool("FILTER_SOURCE_FILES");
  // Whatever the read returns is kept for the rest of the run, so a file that changes later is not
  // read again.
  return cache.emplace(path.str(), fileToString(path.data(), filterSourceFiles, false))
      .first->second;
}

bool isRegularFile(const QCString &path)
{
  return QFileInfo(path).isFile();
}

/** Whether \a path, with its "." and ".." parts folded, still lies below \a dir. A comment may
 *  name files below the example directories only; a symbolic link the tree holds is followed. */
bool staysBelow(const QCString &dir, const QCString &path)
{
  // Both sides are folded first, since a plain prefix test would accept "ex/../x.h" for "ex";
  // folded, that path is "x.h" and fails.
  QCString cleanDir = QDir::cleanDirPath(dir);
  QCString cleanPath = QDir::cleanDirPath(path);
  // Folding removes a leading "./", so there is no prefix to compare with. A relative path that
  // does not climb is accepted instead: "a/b.c" passes, "../b.c" does not.
  if (cleanDir == ".")
    return QDir::isRelativePath(cleanPath) && cleanPath != ".." && strncmp(cleanPath.data(), "../", 3) != 0;
  // Adding a slash to the root would give "//", which no folded path starts with, so any absolute
  // path is accepted.
  if (cleanDir == "/") return !QDir::isRelativePath(cleanPath);
  // The slash makes the match end at a directory name: "ex" must not accept "ex2/a.c".
  QCString prefix = cleanDir + "/";
  return strncmp(cleanPath.data(), prefix.data(), prefix.length()) == 0;
}
} // namespace

// Tries the directories of EXAMPLE_PATH in their order and takes the first regular file, then
// falls back to the example files known by name. When nothing is found, or the name is ambiguous,
// a warning is given and text is left as it was.
void readTextFileByName(const QCString &file, QCString &text)
{
  for (const QCString &dir : Config_getList("EXAMPLE_PATH"))
  {
    QCString path = dir + portable_pathSeparator() + file;
    if (staysBelow(dir, path) && isRegularFile(path))
    {
      text = cachedFileText(path);
      return;
    }
  }
  bool ambig = false;
  FileDef *fd = findFileDef(Quorvex::exampleNameDict, file.data(), ambig);
  if (fd)
  {
    text = cachedFileText(fd->absFilePath());
    return;
  }
  if (ambig)
    docWarn("included file name %s is ambiguousPossible candidates:\n%s", file.data(),
            showFileDefMatches(Quorvex::exampleNameDict, file.data()).data());
  else
    docWarn("included file %s is not found. Check your EXAMPLE_PATH", file.data());
}

// Loads the file's text. Include, DontInclude and IncWithLines also make it the current include
// text and put the cursor at its start, which DocIncOperator::parse then moves along. The other
// types leave the cursor of an earlier include alone.
void DocInclude::parse()
{
  switch (m_type)
  {
  case Include:
  case DontInclude:
  case IncWithLines:
    readTextFileByName(m_file, m_text);
    g_includeFileText = m_text;
    g_includeFileOffset = 0;
    // A file that gave no text has length 0, which makes the operators that follow return at once.
    g_includeFileLength = m_text.length();
    break;
  case VerbInclude:
  case HtmlInclude:
    readTextFileByName(m_file, m_text);
    break;
  case Snippet:
    readTextFileByName(m_file, m_text);
    if (!m_blockId.isEmpty())
    {
      // The marker is expected at the start and at the end of the block. One or three occurrences
      // give the warning, two are correct, and none is not reported at this point.
      int count = m_text.contains(m_blockId.data());
      if (count > 0 && count != 2)
        docWarn("block marked with %s for \\snippet should appear twice in file %s, found it %d "
                "times\n",
                m_blockId.data(), m_file.data(), count);
    }
    break;
  }
}

namespace
{
/** The next line of the include text from \a pos: [start, end). Blank lines before the first
 *  non-blank character are skipped; \a nonBlank stays set for the rest of the operation. */
void nextLine(const char *p, uint len, uint pos, bool &nonBlank, uint &start, uint &end)
{
  // For the text "\n  a\nb" and pos 0, the newline at 0 moves start to 1, the "a" sets nonBlank,
  // and the newline at 4 ends the line: [1, 4) is "  a". Once nonBlank is set, a later empty line
  // is returned as a line of its own. Without a final newline end is len.
  start = pos;
  uint o = pos;
  while (o < len)
  {
    char c = p[o];
    if (c == '\n')
    {
      if (nonBlank) break;
      start = o + 1;
    }
    else if (c != ' ' && c != '\t' && c != '\r')
    {
      nonBlank = true;
    }
    o++;
  }
  end = o;
}

bool lineMatches(const char *p, uint start, uint end, const QCString &pattern)
{
  // The view limits the search to this line, as the text is not terminated at end. The pattern is
  // a plain substring, not an expression.
  return std::string_view(p + start, end - start).find(pattern.data()) != std::string_view::npos;
}
} // namespace

// Moves the cursor that DocInclude::parse set up and stores the text it passes in m_text, so
// operators depend on the order in which they are parsed. At the end of the text, or before any
// include, nothing happens.
void DocIncOperator::parse()
{
  const char *p = g_includeFileText.data();
  uint len = g_includeFileLength;
  uint pos = g_includeFileOffset;
  if (pos >= len || p == nullptr) return;
  bool nonBlank = false;
  uint start = pos, end = pos;
  // Steps over the newline at e but not beyond the text: with len 6, an end of 4 gives 5 and an
  // end of 5 gives 6.
  auto after = [len](uint e) { return e + 1 < len ? e + 1 : len; };
  switch (m_type)
  {
  case Line:
    nextLine(p, len, pos, nonBlank, start, end);
    if (lineMatches(p, start, end, m_pattern)) m_text = QCString(p + start, end - start + 1);
    // One line is used up whether it matched or not; without a match m_text is not set.
    g_includeFileOffset = after(end);
    break;
  case SkipLine:
  case Skip:
  case Until:
  {
    bool found = false;
    // The search moves pos alone. g_includeFileOffset still holds the old position afterwards,
    // which Until needs as the beginning of its text.
    while (pos < len)
    {
      nextLine(p, len, pos, nonBlank, start, end);
      if (lineMatches(p, start, end, m_pattern))
      {
        found = true;
        break;
      }
      pos = after(end);
    }
    if (m_type == SkipLine)
    {
      if (found) m_text = QCString(p + start, end - start + 1);
      // Without a match the cursor goes to the end, so that the operators that follow show
      // nothing.
      g_includeFileOffset = found ? after(end) : len;
    }
    else if (m_type == Skip)
    {
      // On a match the cursor stays at the beginning of the matching line, so the next operator
      // can still show that line.
      g_includeFileOffset = start;
    }
    else
    {
      // The text runs from the old cursor, not from start, and so takes in everything up to and
      // including the matching line.
      if (found) m_text = QCString(p + g_includeFileOffset, end - g_includeFileOffset + 1);
      g_includeFileOffset = found ? after(end) : len;
    }
    break;
  }
  }
}

namespace
{
/** Reads the white space and the word after a command, the word in the state \a setState sets;
 *  false, after a warning, without them. */
bool readWordArgument(const QCString &cmdName, void (*setState)())
{
  if (doctokenizerYYlex() != TK_WHITESPACE)
  {
    docWarn("expected whitespace after %s command", cmdName.data());
    return false;
  }
  // The state decides what counts as a word, so it is set after the white space and before the
  // word is read. It is reset before the result is checked, which leaves the paragraph state
  // behind on every path.
  setState();
  int tok = doctokenizerYYlex();
  doctokenizerYYsetStatePara();
  if (!isWordArgument(tok, cmdName)) return false;
  if (tok == TK_WORD) return true;
  docWarn("unexpected token %s as the argument of %s", tokToString(tok), cmdName.data());
  return false;
}
} // namespace

void DocPara::handleInclude(const QCString &cmdName, DocInclude::Type t)
{
  if (!readWordArgument(cmdName, doctokenizerYYsetStateFile)) return;
  // Copied now, because reading the block identifier of a snippet overwrites the token.
  QCString fileName = g_token->name;
  QCString blockId;
  if (t == DocInclude::Snippet)
  {
    doctokenizerYYsetStateSnippet();
    int tok = doctokenizerYYlex();
    doctokenizerYYsetStatePara();
    if (tok != TK_WORD)
    {
      docWarn("expected block identifier, but found token %s instead while parsing the %s "
              "command",
              tokToString(tok), cmdName.data());
      return;
    }
    // The marker in the file has brackets around it: the identifier "init" is searched for as
    // "[init]".
    blockId = "[" + g_token->name + "]";
  }
  auto *inc = new DocInclude(this, fileName, g_context, t, g_isExample, g_exampleName, blockId);
  m_children.append(inc);
  inc->parse();
}

void DocPara::handleIncludeOperator(const QCString &cmdName, DocIncOperator::Type t)
{
  if (!readWordArgument(cmdName, doctokenizerYYsetStatePattern)) return;
  auto *op = new DocIncOperator(this, t, g_token->name, g_context, g_isExample, g_exampleName);
  // Neighbouring operators form one run, with the first and the last of them marked. For the
  // children operator, white space and then a new operator, last is the white space and prev the
  // old operator: the old one loses its last mark and the new one gets it. These nodes must be
  // looked up before op is appended.
  DocNode *last = m_children.isEmpty() ? nullptr : m_children.getLast();
  DocNode *prev = m_children.count() > 1 ? m_children.at(m_children.count() - 2) : nullptr;
  bool lastIsOp = last && last->kind() == DocNode::Kind_IncOperator;
  bool lastIsWs = last && last->kind() == DocNode::Kind_WhiteSpace;
  bool prevIsOp = prev && prev->kind() == DocNode::Kind_IncOperator;
  if (!last || (!lastIsOp && !lastIsWs) || (lastIsWs && prev && !prevIsOp)) op->markFirst();
  op->markLast();
  if (lastIsOp)
    static_cast<DocIncOperator *>(last)->markLast(false);
  else if (lastIsWs && prevIsOp)
    static_cast<DocIncOperator *>(prev)->markLast(false);
  m_children.append(op);
  op->parse();
}

namespace
{
// The settings for one kind of output: the option that switches it on and the option that names
// its directory.
struct ImageOutput
{
  const char *generate;
  const char *output;
};
// Indexed by DocImage::Type in findAndCopyImage, so the rows have to stay in the order of that
// enumeration, and a new type needs a row here.
const ImageOutput imageOutputs[] = {{"GENERATE_HTML", "HTML_OUTPUT"},
                                    {"GENERATE_LATEX", "LATEX_OUTPUT"},
                                    {"GENERATE_RTF", "RTF_OUTPUT"}};

/** Copies \a src to \a dst; false when the output cannot be written. */
bool copyImageFile(FILE *in, const QCString &dst)
{
  // The input stays open and belongs to the caller; it is read from its current position, so it
  // can be copied once per opening.
  FILE *out = fopen(dst.data(), "wb");
  if (!out) return false;
  char buf[8192];
  size_t n;
  while ((n = fread(buf, 1, sizeof(buf), in)) > 0)
    fwrite(buf, 1, n, out);
  fflush(out);
  fclose(out);
  return true;
}

/** Converts an EPS image in the LaTeX output to PDF; \a base is its name without ".eps". */
void convertLatexImageToPdf(const QCString &base)
{
  // The conversion is handed to DotManager and works on the copy in the output directory, not on
  // the source image.
  QCString dir = Config_getString("LATEX_OUTPUT");
  DotManager::instance()->addPdfConversion(dir + "/" + base + ".eps", dir + "/" + base + ".pdf",
                                           false);
}
} // namespace

// Finds an image, copies it to the output of the given type and returns the name to refer to it
// by: the bare file name when it is found, that name without ".eps" for pdflatex, an empty name
// when it is ambiguous, and the name as given when it is unknown and taken as external.
QCString findAndCopyImage(const char *fileName, DocImage::Type type)
{
  QCString result;
  bool ambig = false;
  FileDef *fd = findFileDef(Quorvex::imageNameDict, fileName, ambig);
  if (fd)
  {
    QCString inputFile = fd->absFilePath();
    FILE *in = fopen(inputFile.data(), "rb");
    if (in)
    {
      result = fileName;
      // The image lands directly in the output directory, so its own directories are cut: in
      // "img/a.png" the slash is at 3, and the last 9 - 3 - 1 = 5 characters are "a.png".
      int i = result.findRev('/');
      if (i == -1) i = result.findRev('\\');
      if (i != -1) result = result.right(result.length() - (uint)i - 1);
      const ImageOutput &io = imageOutputs[type];
      if (!Config_getBool(io.generate))
      {
        fclose(in);
        return result;
      }
      QCString outputFile = Config_getString(io.output) + "/" + result;
      // one copy per image and output type is enough for the whole run
      static std::map<std::string, bool> copied;
      // The type is part of the key because two outputs may be given the same directory and file
      // name.
      std::string key = std::to_string((int)type) + outputFile.str();
      // If the image already lies in the output directory, opening it for writing would empty it
      // before it was read.
      if (outputFile != inputFile && copied.find(key) == copied.end())
      {
        if (copyImageFile(in, outputFile))
        {
          // Recorded after a successful copy, so a failed one is tried again, and reported again,
          // at the next use.
          copied[key] = true;
          if (type == DocImage::Html && Quorvex::indexList)
            Quorvex::indexList->addImageFile(result.data());
        }
        else
        {
          docWarn("could not write output image %s", outputFile.data());
        }
      }
      fclose(in);
    }
    else
    {
      docWarn("could not open image %s", fileName);
    }
    if (type == DocImage::Latex && Config_getBool("USE_PDFLATEX") && fd->name().right(4) == ".eps")
    {
      // The name is still empty if the file could not be opened, and then there is nothing to
      // convert.
      if (result.isEmpty()) return result;
      QCString base = result.left(result.length() - 4);
      static std::map<std::string, bool> converted;
      // The second member tells whether the name was new, so each image is queued for conversion
      // once. "fig.eps" is returned as "fig".
      if (converted.emplace(base.str(), true).second) convertLatexImageToPdf(base);
      return base;
    }
    return result;
  }
  if (ambig)
  {
    QCString text;
    text.sprintf("image file name %s is ambiguous.\n", fileName);
    text += "Possible candidates:\n";
    text += showFileDefMatches(Quorvex::imageNameDict, fileName);
    docWarn("%s", text.data());
    return QCString();
  }
  result = fileName;
  if (result.left(5) != "http:" && result.left(6) != "https:")
    docWarn("image file %s is not found in IMAGE_PATH: assuming external image.", fileName);
  return result;
}

// Reads the output type, the file name and then, in DocImage::parse, the title and sizes. Each
// failed check warns and returns before a node is made.
void DocPara::handleImage(const QCString &cmdName)
{
  if (doctokenizerYYlex() != TK_WHITESPACE)
  {
    docWarn("expected whitespace after %s command", cmdName.data());
    return;
  }
  int tok = doctokenizerYYlex();
  if (tok != TK_WORD && tok != TK_LNKWORD)
  {
    if (tok == 0)
      docWarn("unexpected end of comment block while parsing the argument of command %s\n",
              cmdName.data());
    else
      docWarn("unexpected token %s as the argument of %s", tokToString(tok), cmdName.data());
    return;
  }
  QCString typeWord = g_token->name;
  if (doctokenizerYYlex() != TK_WHITESPACE)
  {
    docWarn("expected whitespace after %s command", cmdName.data());
    return;
  }
  // Compared in lower case, while typeWord keeps the spelling of the comment for the warning.
  QCString lower = typeWord.lower();
  DocImage::Type t;
  if (lower == "html")
    t = DocImage::Html;
  else if (lower == "latex")
    t = DocImage::Latex;
  else if (lower == "rtf")
    t = DocImage::Rtf;
  else
  {
    docWarn("image type %s specified as the first argument of %s is not valid", typeWord.data(),
            cmdName.data());
    return;
  }
  doctokenizerYYsetStateFile();
  tok = doctokenizerYYlex();
  doctokenizerYYsetStatePara();
  if (tok != TK_WORD)
  {
    docWarn("unexpected token %s as the argument of %s", tokToString(tok), cmdName.data());
    return;
  }
  HtmlAttribList attribs;
  // The lookup and the copy happen while the node is being built, and so before parse() reads the
  // title and overwrites the token that holds the file name.
  auto *img = new DocImage(this, attribs, findAndCopyImage(g_token->name.data(), t), t);
  m_children.append(img);
  img->parse();
}

namespace
{
// Common part of the dot and msc file nodes. The title and sizes are read before the file is
// looked up, so they are consumed even if the file is missing. On failure file keeps its value,
// which readDiagramFileName checks to see whether the node is of use.
template <class Node>
void parseDiagramFile(Node *node, DocNodeList &children, QCString &width, QCString &height,
                      const QCString &name, QCString &file, FileNameDict *dict, const char *ext,
                      const char *command, const char *kindName, const char *dirsOption)
{
  pushNode(node);
  parseTitleAndSize(node, children, width, height, command);

  bool ambig = false;
  FileDef *fd = findFileDef(dict, name.data(), ambig);
  // The extension may be left out in the comment: "flow" is tried as "flow.dot" too. A name that
  // already ends in it is not tried a second time.
  if (!fd && name.right((uint)qstrlen(ext)) != ext)
    fd = findFileDef(dict, (name + ext).data(), ambig);
  if (fd)
    file = fd->absFilePath();
  else if (ambig)
    docWarn("included %s file name %s is ambiguous.\nPossible candidates:\n%s", kindName,
            name.data(), showFileDefMatches(dict, name.data()).data());
  else
    docWarn("included %s file %s is not found in any of the paths specified via %s!", kindName,
            name.data(), dirsOption);
  popNode(node);
}
} // namespace

void DocDotFile::parse()
{
  parseDiagramFile(this, m_children, m_width, m_height, m_name, m_file, Quorvex::dotFileNameDict,
                   ".dot", "dotfile", "dot", "DOTFILE_DIRS");
}

void DocMscFile::parse()
{
  parseDiagramFile(this, m_children, m_width, m_height, m_name, m_file, Quorvex::mscFileNameDict,
                   ".msc", "mscfile", "msc", "MSCFILE_DIRS");
}

namespace
{
// Unlike the other handlers, this one parses the node before adding it. Until then the unique_ptr
// owns it, so a node without a file is deleted here instead of ending up in the document.
template <class Node>
void readDiagramFileName(DocPara *para, DocNodeList &children, const QCString &cmdName)
{
  if (!readWordArgument(cmdName, doctokenizerYYsetStateFile)) return;
  auto node = std::make_unique<Node>(para, g_token->name, g_context);
  node->parse();
  // a file that is not found has had its warning; no format refers to it
  if (!node->file().isEmpty()) children.append(node.release());
}
} // namespace

void DocPara::handleDotFile(const QCString &cmdName)
{
  readDiagramFileName<DocDotFile>(this, m_children, cmdName);
}

void DocPara::handleMscFile(const QCString &cmdName)
{
  readDiagramFileName<DocMscFile>(this, m_children, cmdName);
}

// Reads the title into the children first and has the flow chart of the current member made after
// that, when the tokenizer and the node stack are back in their normal state.
void DocVhdlFlow::parse()
{
  pushNode(this);
  doctokenizerYYsetStateTitle();
  int tok;
  while ((tok = doctokenizerYYlex()))
  {
    if (defaultHandleToken(this, tok, m_children)) continue;
    switch (tok)
    {
    case TK_COMMAND:
      docWarn("Illegal command %s as part of a \\vhdlflow", g_token->name.data());
      break;
    case TK_SYMBOL:
      docWarn("Unsupported symbol %s found", g_token->name.data());
      break;
    default:
      docWarn("Unexpected token %s", tokToString(tok));
      break;
    }
  }
  // One more token is read behind the title before the state changes, in the same order as in
  // parseTitleAndSize.
  doctokenizerYYlex();
  doctokenizerYYsetStatePara();
  handlePendingStyleCommands(this, m_children);
  popNode(this);
  VhdlDocGen::createFlowChart(g_memberDef);
}

DocVhdlFlow::~DocVhdlFlow()
{
  // Resets what VhdlDocGen holds in static state, so that no member stays set there after the node
  // is gone.
  VhdlDocGen::setFlowMember(nullptr);
}

void DocPara::handleVhdlFlow()
{
  auto *flow = new DocVhdlFlow(this);
  m_children.append(flow);
  flow->parse();
}

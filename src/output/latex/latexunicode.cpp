// The characters of the documentation that pdflatex, reading UTF-8 with the encodings the
// manual loads, cannot typeset: written as math commands or as a visible stand-in, so that
// one character in one comment does not stop the whole manual.

#include "latexunicode.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <set>

#include "config.h"
#include "message.h"
#include "qfileinfo.h"
#include "translator.h"

namespace
{

struct Range
{
  // Both ends belong to the range, so a single character has the same value twice.
  uint first, last;
};

// What LaTeX's UTF-8 input declares for itself and for the T1, TS1, OT1 and OMS encodings
// that every manual loads.
const Range typesetRanges[] = {
    {0x00A0, 0x0125}, {0x0128, 0x0137}, {0x0139, 0x013E}, {0x0141, 0x0148}, {0x014A, 0x0165},
    {0x0168, 0x017E}, {0x0192, 0x0192}, {0x01C4, 0x01D4}, {0x01E2, 0x01E3}, {0x01E6, 0x01EB},
    {0x01F0, 0x01F0}, {0x01F4, 0x01F5}, {0x0218, 0x021B}, {0x0232, 0x0233}, {0x0237, 0x0237},
    {0x02C6, 0x02C7}, {0x02D8, 0x02D9}, {0x02DB, 0x02DD}, {0x0E3F, 0x0E3F}, {0x1E02, 0x1E03},
    {0x1E0D, 0x1E0D}, {0x1E1E, 0x1E21}, {0x1E25, 0x1E25}, {0x1E30, 0x1E31}, {0x1E37, 0x1E37},
    {0x1E43, 0x1E43}, {0x1E45, 0x1E45}, {0x1E47, 0x1E47}, {0x1E5B, 0x1E5B}, {0x1E63, 0x1E63},
    {0x1E6D, 0x1E6D}, {0x1E8E, 0x1E91}, {0x1E9E, 0x1E9E}, {0x1EF2, 0x1EF3}, {0x200C, 0x200C},
    {0x2010, 0x2016}, {0x2018, 0x201A}, {0x201C, 0x201E}, {0x2020, 0x2022}, {0x2026, 0x2026},
    {0x2030, 0x2031}, {0x2039, 0x203B}, {0x203D, 0x203D}, {0x2044, 0x2044}, {0x204E, 0x204E},
    {0x2052, 0x2052}, {0x20A1, 0x20A1}, {0x20A4, 0x20A4}, {0x20A6, 0x20A6}, {0x20A9, 0x20A9},
    {0x20AB, 0x20AC}, {0x20B1, 0x20B1}, {0x2103, 0x2103}, {0x2116, 0x2117}, {0x211E, 0x211E},
    {0x2120, 0x2120}, {0x2122, 0x2122}, {0x2126, 0x2127}, {0x212E, 0x212E}, {0x2190, 0x2193},
    {0x2329, 0x232A}, {0x2422, 0x2423}, {0x25E6, 0x25E6}, {0x25EF, 0x25EF}, {0x266A, 0x266A},
    {0x27E8, 0x27E9}, {0x3008, 0x3009}, {0xFB00, 0xFB06}, {0xFEFF, 0xFEFF},
};

// The scripts an output language's own packages make typeset as text.
struct LanguageScript
{
  const char *package; // a word of the language's LaTeX support command
  Range range;
};
// One package may have several rows, and the rows need no order, as all are tried. Codes between
// the two T2A ranges, such as U+0460, are not covered and get a replacement even with that package
// loaded.
const LanguageScript languageScripts[] = {
    {"T2A", {0x0400, 0x045F}},    {"T2A", {0x0490, 0x04FF}},   {"greek", {0x0370, 0x03FF}},
    {"armtex", {0x0530, 0x058F}}, {"hfont", {0x1100, 0x11FF}}, {"hfont", {0x3130, 0x318F}},
    {"hfont", {0xAC00, 0xD7A3}},
};

struct MathChar
{
  // The key of the binary search in latexUnicodeReplacement; an entry out of order could make that
  // search miss it or its neighbours.
  uint code;
  // Holds only the math itself; latexUnicodeReplacement puts \ensuremath around it.
  const char *command;
};

// Greek letters and mathematical symbols, as math (amssymb is loaded); sorted by code.
const MathChar mathChars[] = {
    {0x0391, "\\mathrm{A}"},
    {0x0392, "\\mathrm{B}"},
    {0x0393, "\\Gamma"},
    {0x0394, "\\Delta"},
    {0x0395, "\\mathrm{E}"},
    {0x0396, "\\mathrm{Z}"},
    {0x0397, "\\mathrm{H}"},
    {0x0398, "\\Theta"},
    {0x0399, "\\mathrm{I}"},
    {0x039A, "\\mathrm{K}"},
    {0x039B, "\\Lambda"},
    {0x039C, "\\mathrm{M}"},
    {0x039D, "\\mathrm{N}"},
    {0x039E, "\\Xi"},
    {0x039F, "\\mathrm{O}"},
    {0x03A0, "\\Pi"},
    {0x03A1, "\\mathrm{P}"},
    {0x03A3, "\\Sigma"},
    {0x03A4, "\\mathrm{T}"},
    {0x03A5, "\\Upsilon"},
    {0x03A6, "\\Phi"},
    {0x03A7, "\\mathrm{X}"},
    {0x03A8, "\\Psi"},
    {0x03A9, "\\Omega"},
    {0x03B1, "\\alpha"},
    {0x03B2, "\\beta"},
    {0x03B3, "\\gamma"},
    {0x03B4, "\\delta"},
    {0x03B5, "\\varepsilon"},
    {0x03B6, "\\zeta"},
    {0x03B7, "\\eta"},
    {0x03B8, "\\theta"},
    {0x03B9, "\\iota"},
    {0x03BA, "\\kappa"},
    {0x03BB, "\\lambda"},
    {0x03BC, "\\mu"},
    {0x03BD, "\\nu"},
    {0x03BE, "\\xi"},
    {0x03BF, "o"},
    {0x03C0, "\\pi"},
    {0x03C1, "\\rho"},
    {0x03C2, "\\varsigma"},
    {0x03C3, "\\sigma"},
    {0x03C4, "\\tau"},
    {0x03C5, "\\upsilon"},
    {0x03C6, "\\varphi"},
    {0x03C7, "\\chi"},
    {0x03C8, "\\psi"},
    {0x03C9, "\\omega"},
    {0x03D1, "\\vartheta"},
    {0x03D5, "\\phi"},
    {0x03D6, "\\varpi"},
    {0x03F0, "\\varkappa"},
    {0x03F1, "\\varrho"},
    {0x03F5, "\\epsilon"},
    {0x2032, "\\prime"},
    {0x2033, "\\prime\\prime"},
    {0x2102, "\\mathbb{C}"},
    {0x210F, "\\hbar"},
    {0x2113, "\\ell"},
    {0x2115, "\\mathbb{N}"},
    {0x211A, "\\mathbb{Q}"},
    {0x211D, "\\mathbb{R}"},
    {0x2124, "\\mathbb{Z}"},
    {0x2135, "\\aleph"},
    {0x2194, "\\leftrightarrow"},
    {0x21A6, "\\mapsto"},
    {0x21D0, "\\Leftarrow"},
    {0x21D1, "\\Uparrow"},
    {0x21D2, "\\Rightarrow"},
    {0x21D3, "\\Downarrow"},
    {0x21D4, "\\Leftrightarrow"},
    {0x2200, "\\forall"},
    {0x2202, "\\partial"},
    {0x2203, "\\exists"},
    {0x2204, "\\nexists"},
    {0x2205, "\\emptyset"},
    {0x2206, "\\Delta"},
    {0x2207, "\\nabla"},
    {0x2208, "\\in"},
    {0x2209, "\\notin"},
    {0x220B, "\\ni"},
    {0x220E, "\\blacksquare"},
    {0x220F, "\\prod"},
    {0x2210, "\\coprod"},
    {0x2211, "\\sum"},
    {0x2212, "-"},
    {0x2213, "\\mp"},
    {0x2216, "\\setminus"},
    {0x2217, "\\ast"},
    {0x2218, "\\circ"},
    {0x2219, "\\bullet"},
    {0x221A, "\\surd"},
    {0x221D, "\\propto"},
    {0x221E, "\\infty"},
    {0x2220, "\\angle"},
    {0x2223, "\\mid"},
    {0x2224, "\\nmid"},
    {0x2225, "\\parallel"},
    {0x2226, "\\nparallel"},
    {0x2227, "\\wedge"},
    {0x2228, "\\vee"},
    {0x2229, "\\cap"},
    {0x222A, "\\cup"},
    {0x222B, "\\int"},
    {0x222C, "\\iint"},
    {0x222E, "\\oint"},
    {0x2234, "\\therefore"},
    {0x2235, "\\because"},
    {0x223C, "\\sim"},
    {0x2243, "\\simeq"},
    {0x2245, "\\cong"},
    {0x2248, "\\approx"},
    {0x224D, "\\asymp"},
    {0x2250, "\\doteq"},
    {0x225C, "\\triangleq"},
    {0x2260, "\\neq"},
    {0x2261, "\\equiv"},
    {0x2264, "\\leq"},
    {0x2265, "\\geq"},
    {0x2266, "\\leqq"},
    {0x2267, "\\geqq"},
    {0x226A, "\\ll"},
    {0x226B, "\\gg"},
    {0x2272, "\\lesssim"},
    {0x2273, "\\gtrsim"},
    {0x227A, "\\prec"},
    {0x227B, "\\succ"},
    {0x2282, "\\subset"},
    {0x2283, "\\supset"},
    {0x2284, "\\not\\subset"},
    {0x2286, "\\subseteq"},
    {0x2287, "\\supseteq"},
    {0x228A, "\\subsetneq"},
    {0x228B, "\\supsetneq"},
    {0x2295, "\\oplus"},
    {0x2296, "\\ominus"},
    {0x2297, "\\otimes"},
    {0x2299, "\\odot"},
    {0x22A2, "\\vdash"},
    {0x22A4, "\\top"},
    {0x22A5, "\\perp"},
    {0x22A8, "\\models"},
    {0x22C0, "\\bigwedge"},
    {0x22C1, "\\bigvee"},
    {0x22C2, "\\bigcap"},
    {0x22C3, "\\bigcup"},
    {0x22C5, "\\cdot"},
    {0x22C6, "\\star"},
    {0x22EE, "\\vdots"},
    {0x22EF, "\\cdots"},
    {0x2308, "\\lceil"},
    {0x2309, "\\rceil"},
    {0x230A, "\\lfloor"},
    {0x230B, "\\rfloor"},
    {0x25A0, "\\blacksquare"},
    {0x25A1, "\\square"},
    {0x25B2, "\\blacktriangle"},
    {0x25B3, "\\triangle"},
    {0x25BC, "\\blacktriangledown"},
    {0x25BD, "\\triangledown"},
    {0x25C7, "\\Diamond"},
    {0x2605, "\\bigstar"},
    {0x2660, "\\spadesuit"},
    {0x2661, "\\heartsuit"},
    {0x2662, "\\diamondsuit"},
    {0x2663, "\\clubsuit"},
    {0x2713, "\\checkmark"},
    {0x2714, "\\checkmark"},
    {0x27E6, "\\llbracket"},
    {0x27F5, "\\longleftarrow"},
    {0x27F6, "\\longrightarrow"},
    {0x27F7, "\\longleftrightarrow"},
    {0x27F8, "\\Longleftarrow"},
    {0x27F9, "\\Longrightarrow"},
    {0x27FA, "\\Longleftrightarrow"},
    {0x27FC, "\\longmapsto"},
};

bool inRange(const Range &r, uint c)
{
  return c >= r.first && c <= r.last;
}

/** Whether the manual typesets \a c as text: LaTeX's own declarations, or a script the
 *  output language loads. */
bool typesetAsText(uint c)
{
  for (const Range &r : typesetRanges)
  {
    // The table is in ascending order without overlaps, so the first range that begins after c
    // ends the search. U+0126 lies past 0125 and before 0128 and stops at the second range. A new
    // range must be put in its place by code.
    if (c < r.first) break;
    if (c <= r.last) return true;
  }
  // the output language does not change during the output phase
  static const QCString languageSupport =
      theTranslator ? theTranslator->latexLanguageSupportCommand() : QCString();
  // Both conditions must hold, so Cyrillic counts as text only when the language's support command
  // mentions T2A. That command is fetched once, at the first call to get this far, so the
  // translator has to be set by then.
  for (const LanguageScript &s : languageScripts)
  {
    if (inRange(s.range, c) && languageSupport.find(s.package) != -1) return true;
  }
  return false;
}

/** The code point of the UTF-8 sequence at \a p and its length; 0 for a malformed one,
 *  whose bytes are then left as they are. */
uint decodeUtf8(const char *p, int &len)
{
  // The caller has ruled out bytes below 0xC0, so this is taken to be the lead byte of a sequence
  // of two to four bytes.
  const uchar b = (uchar)p[0];
  int n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
  // The shift leaves just the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three
  // and 0x07 for four.
  uint c = b & (0x7F >> n);
  for (int k = 1; k < n; k++)
  {
    const uchar cb = (uchar)p[k];
    // Every further byte has to have the form 10xxxxxx. The zero that ends the string fails this
    // too, so a sequence cut short is not read past its end.
    if ((cb & 0xC0) != 0x80)
    {
      // Only the lead byte is skipped. The caller goes on with the next byte, which may begin a
      // proper character.
      len = 1;
      return 0;
    }
    // Each further byte adds six bits. For E2 89 A4 the value goes from 0x2 to 0x89 and then to
    // 0x2264, the sign for less than or equal.
    c = (c << 6) | (cb & 0x3F);
  }
  len = n;
  return c;
}

/** An ASCII look-alike of a box-drawing character, so that tables drawn with them in code
 *  and comments stay readable; null for any other character. */
const char *boxDrawingLookAlike(uint c)
{
  // Everything below relies on c being in this block, above all the final return, which takes
  // whatever is left for a corner or crossing.
  if (c < 0x2500 || c > 0x257F) return nullptr;
  static const uint horizontal[] = {0x2500, 0x2501, 0x2504, 0x2505, 0x2508, 0x2509,
                                    0x254C, 0x254D, 0x2550, 0x2574, 0x2576, 0x2578,
                                    0x257A, 0x257C, 0x257E};
  static const uint vertical[] = {0x2502, 0x2503, 0x2506, 0x2507, 0x250A, 0x250B,
                                  0x254E, 0x254F, 0x2551, 0x2575, 0x2577, 0x2579,
                                  0x257B, 0x257D, 0x257F};
  auto among = [c](const auto &codes)
  { return std::find(std::begin(codes), std::end(codes), c) != std::end(codes); };
  if (among(horizontal)) return "-{}"; // no dash ligature with the next one
  // The empty braces end the command name, so that a space or letter after it is neither swallowed
  // nor read as part of it.
  if (among(vertical)) return "\\textbar{}";
  if (c == 0x2571) return "/";
  if (c == 0x2572) return "\\textbackslash{}";
  if (c == 0x2573) return "X";
  return "+"; // corners, tees and crossings
}

} // namespace

bool latexUnicodeEngine()
{
  // With USE_PDFLATEX set, the configured command name does not matter.
  if (Config_getBool("USE_PDFLATEX")) return false;
  // The directory is cut off and only the beginning of the name compared, so a full path or a name
  // such as xelatex.exe is recognised as well.
  QCString engine = QFileInfo(Config_getString("LATEX_CMD_NAME")).fileName();
  return engine.left(7) == "xelatex" || engine.left(8) == "lualatex";
}

bool latexTextNeedsReplacement(const char *s)
{
  // A null string is treated as empty and needs no replacement.
  for (const char *p = s ? s : ""; *p;)
  {
    int len = 1;
    // This goes through the real replacement, so merely asking can already print the one warning
    // for a character.
    if (!latexUnicodeReplacement(p, len).isNull()) return true;
    // len covers the whole sequence, or 1 for ASCII and malformed bytes, so the loop does not land
    // in the middle of a character it has decoded.
    p += len;
  }
  return false;
}

QCString latexUnicodeReplacement(const char *p, int &len)
{
  len = 1;
  // ASCII and stray continuation bytes are left alone. A null result tells the caller to write the
  // len bytes at p unchanged.
  if ((uchar)p[0] < 0xC0) return QCString();
  // the settings do not change during the output phase
  static const bool unicodeEngine = latexUnicodeEngine();
  uint c = decodeUtf8(p, len);
  // len has been set by now, so a caller can step over the whole character even when nothing is
  // replaced. Text comes before the math table: a Greek letter is written as math only if the
  // language does not load Greek.
  if (c == 0 || unicodeEngine || typesetAsText(c)) return QCString();
  const MathChar *end = std::end(mathChars);
  // Finds the first entry whose code is not below c, which need not be c itself: U+2214 has no
  // entry and lands on 0x2216. Hence the comparison that follows.
  const MathChar *m = std::lower_bound(
      std::begin(mathChars), end, c, [](const MathChar &mc, uint code) { return mc.code < code; });
  QCString result;
  if (m != end && m->code == c)
  {
    // \ensuremath works in running text and inside a formula alike. The reader sees the proper
    // symbol, so this path returns before the warning.
    result = QCString("\\ensuremath{") + m->command + "}";
    return result;
  }
  // Box-drawing characters get ASCII in their place; whatever remains shows its code in at least
  // four hex digits, so U+1F600 becomes \QuorUnicode{1F600}.
  const char *lookAlike = boxDrawingLookAlike(c);
  if (lookAlike)
    result = lookAlike;
  else
    result.sprintf("\\QuorUnicode{%04X}", c);
  static std::mutex warnedMutex;
  static std::set<uint> warned;
  // The set is shared by all threads that write pages. The lock covers the insertion and the
  // message together.
  std::lock_guard<std::mutex> lock(warnedMutex);
  // insert reports true only the first time a code is added, which limits the warning to one for
  // each character in a run, however often it occurs.
  if (warned.insert(c).second)
  {
    warn_uncond("the LaTeX output cannot typeset the character %s (U+%04X); the manual shows "
                "%s instead\n",
                QCString(p, (uint)len).data(), c, lookAlike ? "a look-alike" : "its code");
  }
  return result;
}

/*
 * Checks DocSymbol in both directions: decodeSymbol turns entity text into a symbol type and, for
 * accented letters, a base letter, while utf8Text turns a type and letter into the character. The
 * table of named entities drives the first test and is used again to compare utf8Text with
 * convertCharEntitiesToUTF8, a second source for the same characters. Hand-written cases cover the
 * accents, the misses and the letters that have no text.
 */
#include <gtest/gtest.h>

#include <vector>

#include "docnode.h"
#include "textescape.h"

using S = DocSymbol;

namespace
{
struct Named
{
  const char *text;
  S::SymType type;
};

// Two spellings may share a type, as &trade; and &tm; both give Tm, and case matters: &prime; and
// &Prime; are different symbols. A new row also needs the size check in the first test raised.
const std::vector<Named> g_named = {
    {"&copy;", S::Copy},
    {"&trade;", S::Tm},
    {"&tm;", S::Tm},
    {"&reg;", S::Reg},
    {"&lt;", S::Less},
    {"&gt;", S::Greater},
    {"&amp;", S::Amp},
    {"&vert;", S::Pipe},
    {"&verbar;", S::Pipe},
    {"&apos;", S::Apos},
    {"&quot;", S::Quot},
    {"&lsquo;", S::Lsquo},
    {"&rsquo;", S::Rsquo},
    {"&ldquo;", S::Ldquo},
    {"&rdquo;", S::Rdquo},
    {"&ndash;", S::Ndash},
    {"&mdash;", S::Mdash},
    {"&szlig;", S::Szlig},
    {"&nbsp;", S::Nbsp},
    {"&AElig;", S::AElig},
    {"&aelig;", S::Aelig},
    {"&Gamma;", S::GrkGamma},
    {"&Delta;", S::GrkDelta},
    {"&Theta;", S::GrkTheta},
    {"&Lambda;", S::GrkLambda},
    {"&Xi;", S::GrkXi},
    {"&Pi;", S::GrkPi},
    {"&Sigma;", S::GrkSigma},
    {"&Upsilon;", S::GrkUpsilon},
    {"&Phi;", S::GrkPhi},
    {"&Psi;", S::GrkPsi},
    {"&Omega;", S::GrkOmega},
    {"&alpha;", S::Grkalpha},
    {"&beta;", S::Grkbeta},
    {"&gamma;", S::Grkgamma},
    {"&delta;", S::Grkdelta},
    {"&epsilon;", S::Grkepsilon},
    {"&zeta;", S::Grkzeta},
    {"&eta;", S::Grketa},
    {"&theta;", S::Grktheta},
    {"&iota;", S::Grkiota},
    {"&kappa;", S::Grkkappa},
    {"&lambda;", S::Grklambda},
    {"&mu;", S::Grkmu},
    {"&nu;", S::Grknu},
    {"&xi;", S::Grkxi},
    {"&pi;", S::Grkpi},
    {"&rho;", S::Grkrho},
    {"&sigma;", S::Grksigma},
    {"&tau;", S::Grktau},
    {"&upsilon;", S::Grkupsilon},
    {"&phi;", S::Grkphi},
    {"&chi;", S::Grkchi},
    {"&psi;", S::Grkpsi},
    {"&omega;", S::Grkomega},
    {"&sigmaf;", S::Grkvarsigma},
    {"&sect;", S::Section},
    {"&deg;", S::Degree},
    {"&prime;", S::Prime},
    {"&Prime;", S::DoublePrime},
    {"&infin;", S::Infinity},
    {"&empty;", S::EmptySet},
    {"&plusmn;", S::PlusMinus},
    {"&times;", S::Times},
    {"&minus;", S::Minus},
    {"&sdot;", S::CenterDot},
    {"&part;", S::Partial},
    {"&nabla;", S::Nabla},
    {"&radic;", S::SquareRoot},
    {"&perp;", S::Perpendicular},
    {"&sum;", S::Sum},
    {"&int;", S::Integral},
    {"&prod;", S::Product},
    {"&sim;", S::Similar},
    {"&asymp;", S::Approx},
    {"&ne;", S::NotEqual},
    {"&equiv;", S::Equivalent},
    {"&prop;", S::Proportional},
    {"&le;", S::LessEqual},
    {"&ge;", S::GreaterEqual},
    {"&larr;", S::LeftArrow},
    {"&rarr;", S::RightArrow},
    {"&isin;", S::SetIn},
    {"&notin;", S::SetNotIn},
    {"&lceil;", S::LeftCeil},
    {"&rceil;", S::RightCeil},
    {"&lfloor;", S::LeftFloor},
    {"&rfloor;", S::RightFloor},
};
} // namespace

TEST(DocSymbol, NamedEntitiesGiveTheirTypeWithoutALetter)
{
  EXPECT_EQ(g_named.size(), 88u);
  for (const Named &n : g_named)
  {
    // Starts at 0 and must still be 0 after the call, since a named entity carries no base letter.
    char letter = 0;
    EXPECT_EQ(S::decodeSymbol(n.text, &letter), n.type) << n.text;
    EXPECT_EQ(letter, 0) << n.text;
  }
}

TEST(DocSymbol, AccentedLettersAndMisses)
{
  struct Case
  {
    const char *text;
    S::SymType type;
    char letter; // '?' when the letter must be left alone
  };
  // The one letter after the ampersand is returned with its case and the rest names the mark, so
  // &Ouml; gives Uml and 'O'. Misses are two letters before the mark (&aauml;), none at all
  // (&uml;), no semicolon (&acirc) and the wrong case (&COPY;).
  const Case cases[] = {
      {"&ouml;", S::Uml, 'o'},      {"&Ouml;", S::Uml, 'O'},     {"&auml;", S::Uml, 'a'},
      {"&Auml;", S::Uml, 'A'},      {"&aring;", S::Ring, 'a'},   {"&eacute;", S::Acute, 'e'},
      {"&Egrave;", S::Grave, 'E'},  {"&ocirc;", S::Circ, 'o'},   {"&ntilde;", S::Tilde, 'n'},
      {"&ccedil;", S::Cedil, 'c'},  {"&oslash;", S::Slash, 'o'}, {"&Oslash;", S::Slash, 'O'},
      {"&aauml;", S::Unknown, '?'}, {"&uml;", S::Unknown, '?'},  {"&acirc", S::Unknown, '?'},
      {"&foo;", S::Unknown, '?'},   {"&COPY;", S::Unknown, '?'}, {"copy", S::Unknown, '?'},
      {"", S::Unknown, '?'},
  };
  for (const Case &c : cases)
  {
    char letter = '?';
    EXPECT_EQ(S::decodeSymbol(c.text, &letter), c.type) << c.text;
    EXPECT_EQ(letter, c.letter) << c.text;
  }
  // A default-constructed string is a miss like the empty literal, and the letter is left alone
  // here too.
  char letter = '?';
  EXPECT_EQ(S::decodeSymbol(QCString(), &letter), S::Unknown);
  EXPECT_EQ(letter, '?');
}

TEST(DocSymbol, Utf8TextAgreesWithTheEntityTable)
{
  // every named symbol that the foundation's entity table also knows has the same character
  int compared = 0;
  for (const Named &n : g_named)
  {
    QCString fromTable = convertCharEntitiesToUTF8(n.text);
    const char *text = S::utf8Text(n.type);
    if ((uchar)fromTable.at(0) < 0x80)
    {
      // ASCII symbols have no text of their own; entities the table lacks stay as they are
      if (fromTable != n.text) EXPECT_EQ(text, nullptr) << n.text;
      continue;
    }
    ASSERT_NE(text, nullptr) << n.text;
    EXPECT_STREQ(text, fromTable.data()) << n.text;
    compared++;
  }
  // A lower bound on the real comparisons, so the test cannot pass with nearly every entity
  // skipped by the ASCII branch.
  EXPECT_GT(compared, 70);
}

TEST(DocSymbol, Utf8TextOfMarkedLetters)
{
  struct Case
  {
    S::SymType type;
    char letter;
    const char *text; // null: no such letter in ISO 8859-1
  };
  // A marked letter has text only if ISO 8859-1 holds it: small y with diaeresis is 0xff, in UTF-8
  // c3 bf, but the capital is not in that set and gives null. A mark without a letter gives null
  // as well. A symbol that needs no letter ignores the one passed, so Szlig with 'x' is still c3
  // 9f.
  const Case cases[] = {
      {S::Uml, 'a', "\xc3\xa4"},   {S::Uml, 'y', "\xc3\xbf"},   {S::Uml, 'Y', nullptr},
      {S::Acute, 'Y', "\xc3\x9d"}, {S::Grave, 'y', nullptr},    {S::Circ, 'U', "\xc3\x9b"},
      {S::Tilde, 'N', "\xc3\x91"}, {S::Tilde, 'e', nullptr},    {S::Cedil, 'C', "\xc3\x87"},
      {S::Ring, 'a', "\xc3\xa5"},  {S::Slash, 'O', "\xc3\x98"}, {S::Slash, 'l', nullptr},
      {S::Uml, 0, nullptr},        {S::Amp, 0, nullptr},        {S::Unknown, 0, nullptr},
      {S::Szlig, 'x', "\xc3\x9f"}, {S::Aelig, 0, "\xc3\xa6"},
  };
  for (const Case &c : cases)
  {
    const char *text = S::utf8Text(c.type, c.letter);
    if (c.text == nullptr)
      EXPECT_EQ(text, nullptr) << c.type << " " << c.letter;
    else
      EXPECT_STREQ(text, c.text) << c.type << " " << c.letter;
  }
}

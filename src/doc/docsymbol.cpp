#include <cstring>

#include "docnode.h"

namespace
{
struct NamedSymbol
{
  const char *name;
  DocSymbol::SymType type;
};

// Tested in this order; the first equal name wins.
const NamedSymbol g_namedSymbols[] = {
    {"&copy;", DocSymbol::Copy},
    {"&trade;", DocSymbol::Tm},
    {"&tm;", DocSymbol::Tm},
    {"&reg;", DocSymbol::Reg},
    {"&lt;", DocSymbol::Less},
    {"&gt;", DocSymbol::Greater},
    {"&amp;", DocSymbol::Amp},
    {"&vert;", DocSymbol::Pipe},
    {"&verbar;", DocSymbol::Pipe},
    {"&apos;", DocSymbol::Apos},
    {"&quot;", DocSymbol::Quot},
    {"&lsquo;", DocSymbol::Lsquo},
    {"&rsquo;", DocSymbol::Rsquo},
    {"&ldquo;", DocSymbol::Ldquo},
    {"&rdquo;", DocSymbol::Rdquo},
    {"&ndash;", DocSymbol::Ndash},
    {"&mdash;", DocSymbol::Mdash},
    {"&szlig;", DocSymbol::Szlig},
    {"&nbsp;", DocSymbol::Nbsp},
    {"&AElig;", DocSymbol::AElig},
    {"&aelig;", DocSymbol::Aelig},
    {"&Gamma;", DocSymbol::GrkGamma},
    {"&Delta;", DocSymbol::GrkDelta},
    {"&Theta;", DocSymbol::GrkTheta},
    {"&Lambda;", DocSymbol::GrkLambda},
    {"&Xi;", DocSymbol::GrkXi},
    {"&Pi;", DocSymbol::GrkPi},
    {"&Sigma;", DocSymbol::GrkSigma},
    {"&Upsilon;", DocSymbol::GrkUpsilon},
    {"&Phi;", DocSymbol::GrkPhi},
    {"&Psi;", DocSymbol::GrkPsi},
    {"&Omega;", DocSymbol::GrkOmega},
    {"&alpha;", DocSymbol::Grkalpha},
    {"&beta;", DocSymbol::Grkbeta},
    {"&gamma;", DocSymbol::Grkgamma},
    {"&delta;", DocSymbol::Grkdelta},
    {"&epsilon;", DocSymbol::Grkepsilon},
    {"&zeta;", DocSymbol::Grkzeta},
    {"&eta;", DocSymbol::Grketa},
    {"&theta;", DocSymbol::Grktheta},
    {"&iota;", DocSymbol::Grkiota},
    {"&kappa;", DocSymbol::Grkkappa},
    {"&lambda;", DocSymbol::Grklambda},
    {"&mu;", DocSymbol::Grkmu},
    {"&nu;", DocSymbol::Grknu},
    {"&xi;", DocSymbol::Grkxi},
    {"&pi;", DocSymbol::Grkpi},
    {"&rho;", DocSymbol::Grkrho},
    {"&sigma;", DocSymbol::Grksigma},
    {"&tau;", DocSymbol::Grktau},
    {"&upsilon;", DocSymbol::Grkupsilon},
    {"&phi;", DocSymbol::Grkphi},
    {"&chi;", DocSymbol::Grkchi},
    {"&psi;", DocSymbol::Grkpsi},
    {"&omega;", DocSymbol::Grkomega},
    {"&sigmaf;", DocSymbol::Grkvarsigma},
    {"&sect;", DocSymbol::Section},
    {"&deg;", DocSymbol::Degree},
    {"&prime;", DocSymbol::Prime},
    {"&Prime;", DocSymbol::DoublePrime},
    {"&infin;", DocSymbol::Infinity},
    {"&empty;", DocSymbol::EmptySet},
    {"&plusmn;", DocSymbol::PlusMinus},
    {"&times;", DocSymbol::Times},
    {"&minus;", DocSymbol::Minus},
    {"&sdot;", DocSymbol::CenterDot},
    {"&part;", DocSymbol::Partial},
    {"&nabla;", DocSymbol::Nabla},
    {"&radic;", DocSymbol::SquareRoot},
    {"&perp;", DocSymbol::Perpendicular},
    {"&sum;", DocSymbol::Sum},
    {"&int;", DocSymbol::Integral},
    {"&prod;", DocSymbol::Product},
    {"&sim;", DocSymbol::Similar},
    {"&asymp;", DocSymbol::Approx},
    {"&ne;", DocSymbol::NotEqual},
    {"&equiv;", DocSymbol::Equivalent},
    {"&prop;", DocSymbol::Proportional},
    {"&le;", DocSymbol::LessEqual},
    {"&ge;", DocSymbol::GreaterEqual},
    {"&larr;", DocSymbol::LeftArrow},
    {"&rarr;", DocSymbol::RightArrow},
    {"&isin;", DocSymbol::SetIn},
    {"&notin;", DocSymbol::SetNotIn},
    {"&lceil;", DocSymbol::LeftCeil},
    {"&rceil;", DocSymbol::RightCeil},
    {"&lfloor;", DocSymbol::LeftFloor},
    {"&rfloor;", DocSymbol::RightFloor},
};

// An accented letter is "&", the letter, then one of these endings; the total length must fit.
struct AccentForm
{
  uint length;
  const char *ending;
  DocSymbol::SymType type;
};

const AccentForm g_accentForms[] = {
    {6, "uml;", DocSymbol::Uml},   {8, "acute;", DocSymbol::Acute}, {8, "grave;", DocSymbol::Grave},
    {7, "circ;", DocSymbol::Circ}, {8, "tilde;", DocSymbol::Tilde}, {8, "cedil;", DocSymbol::Cedil},
    {7, "ring;", DocSymbol::Ring}, {8, "slash;", DocSymbol::Slash},
};

// The UTF-8 text of every symbol outside ASCII; a letter with a mark is looked up with its letter.
struct Utf8Symbol
{
  DocSymbol::SymType type;
  char letter; ///< the marked letter, 0 for the other symbols
  const char *text;
};

const Utf8Symbol g_utf8Symbols[] = {
    {DocSymbol::Copy, 0, "\xc2\xa9"},              // copyright sign
    {DocSymbol::Tm, 0, "\xe2\x84\xa2"},            // trade mark sign
    {DocSymbol::Reg, 0, "\xc2\xae"},               // registered sign
    {DocSymbol::Lsquo, 0, "\xe2\x80\x98"},         // left single quotation mark
    {DocSymbol::Rsquo, 0, "\xe2\x80\x99"},         // right single quotation mark
    {DocSymbol::Ldquo, 0, "\xe2\x80\x9c"},         // left double quotation mark
    {DocSymbol::Rdquo, 0, "\xe2\x80\x9d"},         // right double quotation mark
    {DocSymbol::Ndash, 0, "\xe2\x80\x93"},         // en dash
    {DocSymbol::Mdash, 0, "\xe2\x80\x94"},         // em dash
    {DocSymbol::Szlig, 0, "\xc3\x9f"},             // latin small letter sharp s
    {DocSymbol::Nbsp, 0, "\xc2\xa0"},              // no-break space
    {DocSymbol::Aelig, 0, "\xc3\xa6"},             // latin small letter ae
    {DocSymbol::AElig, 0, "\xc3\x86"},             // latin capital letter ae
    {DocSymbol::GrkGamma, 0, "\xce\x93"},          // greek capital letter gamma
    {DocSymbol::GrkDelta, 0, "\xce\x94"},          // greek capital letter delta
    {DocSymbol::GrkTheta, 0, "\xce\x98"},          // greek capital letter theta
    {DocSymbol::GrkLambda, 0, "\xce\x9b"},         // greek capital letter lamda
    {DocSymbol::GrkXi, 0, "\xce\x9e"},             // greek capital letter xi
    {DocSymbol::GrkPi, 0, "\xce\xa0"},             // greek capital letter pi
    {DocSymbol::GrkSigma, 0, "\xce\xa3"},          // greek capital letter sigma
    {DocSymbol::GrkUpsilon, 0, "\xce\xa5"},        // greek capital letter upsilon
    {DocSymbol::GrkPhi, 0, "\xce\xa6"},            // greek capital letter phi
    {DocSymbol::GrkPsi, 0, "\xce\xa8"},            // greek capital letter psi
    {DocSymbol::GrkOmega, 0, "\xce\xa9"},          // greek capital letter omega
    {DocSymbol::Grkalpha, 0, "\xce\xb1"},          // greek small letter alpha
    {DocSymbol::Grkbeta, 0, "\xce\xb2"},           // greek small letter beta
    {DocSymbol::Grkgamma, 0, "\xce\xb3"},          // greek small letter gamma
    {DocSymbol::Grkdelta, 0, "\xce\xb4"},          // greek small letter delta
    {DocSymbol::Grkepsilon, 0, "\xce\xb5"},        // greek small letter epsilon
    {DocSymbol::Grkzeta, 0, "\xce\xb6"},           // greek small letter zeta
    {DocSymbol::Grketa, 0, "\xce\xb7"},            // greek small letter eta
    {DocSymbol::Grktheta, 0, "\xce\xb8"},          // greek small letter theta
    {DocSymbol::Grkiota, 0, "\xce\xb9"},           // greek small letter iota
    {DocSymbol::Grkkappa, 0, "\xce\xba"},          // greek small letter kappa
    {DocSymbol::Grklambda, 0, "\xce\xbb"},         // greek small letter lamda
    {DocSymbol::Grkmu, 0, "\xce\xbc"},             // greek small letter mu
    {DocSymbol::Grknu, 0, "\xce\xbd"},             // greek small letter nu
    {DocSymbol::Grkxi, 0, "\xce\xbe"},             // greek small letter xi
    {DocSymbol::Grkpi, 0, "\xcf\x80"},             // greek small letter pi
    {DocSymbol::Grkrho, 0, "\xcf\x81"},            // greek small letter rho
    {DocSymbol::Grksigma, 0, "\xcf\x83"},          // greek small letter sigma
    {DocSymbol::Grktau, 0, "\xcf\x84"},            // greek small letter tau
    {DocSymbol::Grkupsilon, 0, "\xcf\x85"},        // greek small letter upsilon
    {DocSymbol::Grkphi, 0, "\xcf\x86"},            // greek small letter phi
    {DocSymbol::Grkchi, 0, "\xcf\x87"},            // greek small letter chi
    {DocSymbol::Grkpsi, 0, "\xcf\x88"},            // greek small letter psi
    {DocSymbol::Grkomega, 0, "\xcf\x89"},          // greek small letter omega
    {DocSymbol::Grkvarsigma, 0, "\xcf\x82"},       // greek small letter final sigma
    {DocSymbol::Section, 0, "\xc2\xa7"},           // section sign
    {DocSymbol::Degree, 0, "\xc2\xb0"},            // degree sign
    {DocSymbol::Prime, 0, "\xe2\x80\xb2"},         // prime
    {DocSymbol::DoublePrime, 0, "\xe2\x80\xb3"},   // double prime
    {DocSymbol::Infinity, 0, "\xe2\x88\x9e"},      // infinity
    {DocSymbol::EmptySet, 0, "\xe2\x88\x85"},      // empty set
    {DocSymbol::PlusMinus, 0, "\xc2\xb1"},         // plus-minus sign
    {DocSymbol::Times, 0, "\xc3\x97"},             // multiplication sign
    {DocSymbol::Minus, 0, "\xe2\x88\x92"},         // minus sign
    {DocSymbol::CenterDot, 0, "\xe2\x8b\x85"},     // dot operator
    {DocSymbol::Partial, 0, "\xe2\x88\x82"},       // partial differential
    {DocSymbol::Nabla, 0, "\xe2\x88\x87"},         // nabla
    {DocSymbol::SquareRoot, 0, "\xe2\x88\x9a"},    // square root
    {DocSymbol::Perpendicular, 0, "\xe2\x8a\xa5"}, // up tack
    {DocSymbol::Sum, 0, "\xe2\x88\x91"},           // n-ary summation
    {DocSymbol::Integral, 0, "\xe2\x88\xab"},      // integral
    {DocSymbol::Product, 0, "\xe2\x88\x8f"},       // n-ary product
    {DocSymbol::Similar, 0, "\xe2\x88\xbc"},       // tilde operator
    {DocSymbol::Approx, 0, "\xe2\x89\x88"},        // almost equal to
    {DocSymbol::NotEqual, 0, "\xe2\x89\xa0"},      // not equal to
    {DocSymbol::Equivalent, 0, "\xe2\x89\xa1"},    // identical to
    {DocSymbol::Proportional, 0, "\xe2\x88\x9d"},  // proportional to
    {DocSymbol::LessEqual, 0, "\xe2\x89\xa4"},     // less-than or equal to
    {DocSymbol::GreaterEqual, 0, "\xe2\x89\xa5"},  // greater-than or equal to
    {DocSymbol::LeftArrow, 0, "\xe2\x86\x90"},     // leftwards arrow
    {DocSymbol::RightArrow, 0, "\xe2\x86\x92"},    // rightwards arrow
    {DocSymbol::SetIn, 0, "\xe2\x88\x88"},         // element of
    {DocSymbol::SetNotIn, 0, "\xe2\x88\x89"},      // not an element of
    {DocSymbol::LeftCeil, 0, "\xe2\x8c\x88"},      // left ceiling
    {DocSymbol::RightCeil, 0, "\xe2\x8c\x89"},     // right ceiling
    {DocSymbol::LeftFloor, 0, "\xe2\x8c\x8a"},     // left floor
    {DocSymbol::RightFloor, 0, "\xe2\x8c\x8b"},    // right floor
    // the marked letters of ISO 8859-1, and only those
    {DocSymbol::Uml, 'A', "\xc3\x84"},
    {DocSymbol::Uml, 'E', "\xc3\x8b"},
    {DocSymbol::Uml, 'I', "\xc3\x8f"},
    {DocSymbol::Uml, 'O', "\xc3\x96"},
    {DocSymbol::Uml, 'U', "\xc3\x9c"},
    {DocSymbol::Uml, 'a', "\xc3\xa4"},
    {DocSymbol::Uml, 'e', "\xc3\xab"},
    {DocSymbol::Uml, 'i', "\xc3\xaf"},
    {DocSymbol::Uml, 'o', "\xc3\xb6"},
    {DocSymbol::Uml, 'u', "\xc3\xbc"},
    {DocSymbol::Uml, 'y', "\xc3\xbf"},
    {DocSymbol::Acute, 'A', "\xc3\x81"},
    {DocSymbol::Acute, 'E', "\xc3\x89"},
    {DocSymbol::Acute, 'I', "\xc3\x8d"},
    {DocSymbol::Acute, 'O', "\xc3\x93"},
    {DocSymbol::Acute, 'U', "\xc3\x9a"},
    {DocSymbol::Acute, 'Y', "\xc3\x9d"},
    {DocSymbol::Acute, 'a', "\xc3\xa1"},
    {DocSymbol::Acute, 'e', "\xc3\xa9"},
    {DocSymbol::Acute, 'i', "\xc3\xad"},
    {DocSymbol::Acute, 'o', "\xc3\xb3"},
    {DocSymbol::Acute, 'u', "\xc3\xba"},
    {DocSymbol::Acute, 'y', "\xc3\xbd"},
    {DocSymbol::Grave, 'A', "\xc3\x80"},
    {DocSymbol::Grave, 'E', "\xc3\x88"},
    {DocSymbol::Grave, 'I', "\xc3\x8c"},
    {DocSymbol::Grave, 'O', "\xc3\x92"},
    {DocSymbol::Grave, 'U', "\xc3\x99"},
    {DocSymbol::Grave, 'a', "\xc3\xa0"},
    {DocSymbol::Grave, 'e', "\xc3\xa8"},
    {DocSymbol::Grave, 'i', "\xc3\xac"},
    {DocSymbol::Grave, 'o', "\xc3\xb2"},
    {DocSymbol::Grave, 'u', "\xc3\xb9"},
    {DocSymbol::Circ, 'A', "\xc3\x82"},
    {DocSymbol::Circ, 'E', "\xc3\x8a"},
    {DocSymbol::Circ, 'I', "\xc3\x8e"},
    {DocSymbol::Circ, 'O', "\xc3\x94"},
    {DocSymbol::Circ, 'U', "\xc3\x9b"},
    {DocSymbol::Circ, 'a', "\xc3\xa2"},
    {DocSymbol::Circ, 'e', "\xc3\xaa"},
    {DocSymbol::Circ, 'i', "\xc3\xae"},
    {DocSymbol::Circ, 'o', "\xc3\xb4"},
    {DocSymbol::Circ, 'u', "\xc3\xbb"},
    {DocSymbol::Tilde, 'A', "\xc3\x83"},
    {DocSymbol::Tilde, 'N', "\xc3\x91"},
    {DocSymbol::Tilde, 'O', "\xc3\x95"},
    {DocSymbol::Tilde, 'a', "\xc3\xa3"},
    {DocSymbol::Tilde, 'n', "\xc3\xb1"},
    {DocSymbol::Tilde, 'o', "\xc3\xb5"},
    {DocSymbol::Cedil, 'C', "\xc3\x87"},
    {DocSymbol::Cedil, 'c', "\xc3\xa7"},
    {DocSymbol::Ring, 'A', "\xc3\x85"},
    {DocSymbol::Ring, 'a', "\xc3\xa5"},
    {DocSymbol::Slash, 'O', "\xc3\x98"},
    {DocSymbol::Slash, 'o', "\xc3\xb8"},
};
} // namespace

DocSymbol::SymType DocSymbol::decodeSymbol(const QCString &symName, char *letter)
{
  const char *s = symName.data();
  if (!s) return Unknown;
  for (const NamedSymbol &n : g_namedSymbols)
    if (strcmp(s, n.name) == 0) return n.type;
  uint len = symName.length();
  for (const AccentForm &a : g_accentForms)
  {
    uint elen = (uint)strlen(a.ending);
    if (len == a.length && strcmp(s + len - elen, a.ending) == 0)
    {
      *letter = s[1];
      return a.type;
    }
  }
  return Unknown;
}

const char *DocSymbol::asciiHtmlText(SymType s)
{
  switch (s)
  {
  case BSlash:
    return "\\";
  case At:
    return "@";
  case Dollar:
    return "$";
  case Hash:
    return "#";
  case DoubleColon:
    return "::";
  case Percent:
    return "%";
  case Pipe:
    return "|";
  case Apos:
    return "'";
  case Quot:
    return "\"";
  case Less:
    return "&lt;";
  case Greater:
    return "&gt;";
  case Amp:
    return "&amp;";
  default:
    return nullptr;
  }
}

const char *DocSymbol::entityText(SymType s)
{
  switch (s)
  {
  case Copy:
    return "&copy;";
  case Lsquo:
    return "&lsquo;";
  case Rsquo:
    return "&rsquo;";
  case Ldquo:
    return "&ldquo;";
  case Rdquo:
    return "&rdquo;";
  case Ndash:
    return "&ndash;";
  case Mdash:
    return "&mdash;";
  case Szlig:
    return "&szlig;";
  case Nbsp:
    return "&nbsp;";
  case Aelig:
    return "&aelig;";
  case AElig:
    return "&AElig;";
  case GrkGamma:
    return "&Gamma;";
  case GrkDelta:
    return "&Delta;";
  case GrkTheta:
    return "&Theta;";
  case GrkLambda:
    return "&Lambda;";
  case GrkXi:
    return "&Xi;";
  case GrkPi:
    return "&Pi;";
  case GrkSigma:
    return "&Sigma;";
  case GrkUpsilon:
    return "&Upsilon;";
  case GrkPhi:
    return "&Phi;";
  case GrkPsi:
    return "&Psi;";
  case GrkOmega:
    return "&Omega;";
  case Grkalpha:
    return "&alpha;";
  case Grkbeta:
    return "&beta;";
  case Grkgamma:
    return "&gamma;";
  case Grkdelta:
    return "&delta;";
  case Grkepsilon:
    return "&epsilon;";
  case Grkzeta:
    return "&zeta;";
  case Grketa:
    return "&eta;";
  case Grktheta:
    return "&theta;";
  case Grkiota:
    return "&iota;";
  case Grkkappa:
    return "&kappa;";
  case Grklambda:
    return "&lambda;";
  case Grkmu:
    return "&mu;";
  case Grknu:
    return "&nu;";
  case Grkxi:
    return "&xi;";
  case Grkpi:
    return "&pi;";
  case Grkrho:
    return "&rho;";
  case Grksigma:
    return "&sigma;";
  case Grktau:
    return "&tau;";
  case Grkupsilon:
    return "&upsilon;";
  case Grkphi:
    return "&phi;";
  case Grkchi:
    return "&chi;";
  case Grkpsi:
    return "&psi;";
  case Grkomega:
    return "&omega;";
  case Grkvarsigma:
    return "&sigmaf;";
  case Section:
    return "&sect;";
  case Degree:
    return "&deg;";
  case Prime:
    return "&prime;";
  case DoublePrime:
    return "&Prime;";
  case Infinity:
    return "&infin;";
  case EmptySet:
    return "&empty;";
  case PlusMinus:
    return "&plusmn;";
  case Times:
    return "&times;";
  case Minus:
    return "&minus;";
  case CenterDot:
    return "&sdot;";
  case Partial:
    return "&part;";
  case Nabla:
    return "&nabla;";
  case SquareRoot:
    return "&radic;";
  case Perpendicular:
    return "&perp;";
  case Sum:
    return "&sum;";
  case Integral:
    return "&int;";
  case Product:
    return "&prod;";
  case Similar:
    return "&sim;";
  case Approx:
    return "&asymp;";
  case NotEqual:
    return "&ne;";
  case Equivalent:
    return "&equiv;";
  case Proportional:
    return "&prop;";
  case LessEqual:
    return "&le;";
  case GreaterEqual:
    return "&ge;";
  case LeftArrow:
    return "&larr;";
  case RightArrow:
    return "&rarr;";
  case SetIn:
    return "&isin;";
  case SetNotIn:
    return "&notin;";
  case LeftCeil:
    return "&lceil;";
  case RightCeil:
    return "&rceil;";
  case LeftFloor:
    return "&lfloor;";
  case RightFloor:
    return "&rfloor;";
  default:
    return nullptr;
  }
}

const char *DocSymbol::accentEnding(SymType s)
{
  for (const AccentForm &a : g_accentForms)
    if (a.type == s) return a.ending;
  return nullptr;
}

const char *DocSymbol::utf8Text(SymType s, char letter)
{
  const bool marked = accentEnding(s) != nullptr;
  for (const Utf8Symbol &u : g_utf8Symbols)
    if (u.type == s && (!marked || u.letter == letter)) return u.text;
  return nullptr;
}

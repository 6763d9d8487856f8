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

#include "textdocvisitor.h"

#include "docnode.h"
#include "ftextstream.h"
#include "message.h"

void TextDocVisitor::visit(DocWord *w)
{
  filter(w->word());
}

void TextDocVisitor::visit(DocLinkedWord *w)
{
  filter(w->word());
}

void TextDocVisitor::visit(DocURL *u)
{
  filter(u->url());
}

void TextDocVisitor::visit(DocVerbatim *s)
{
  filter(s->text());
}

void TextDocVisitor::visit(DocWhiteSpace *)
{
  m_t << " ";
}

void TextDocVisitor::visit(DocLineBreak *)
{
  m_t << " ";
}

/** The text of a symbol that is the same whatever its letter; null when the letter matters
 *  or the symbol is unknown. */
static const char *symbolText(DocSymbol::SymType s)
{
  switch (s)
  {
  case DocSymbol::BSlash:
    return "\\";
  case DocSymbol::At:
    return "@";
  case DocSymbol::Dollar:
    return "$";
  case DocSymbol::Hash:
    return "#";
  case DocSymbol::DoubleColon:
    return "::";
  case DocSymbol::Percent:
    return "%";
  case DocSymbol::Pipe:
    return "|";
  case DocSymbol::Apos:
    return "'";
  case DocSymbol::Quot:
    return "\"";
  case DocSymbol::Less:
    return "&lt;";
  case DocSymbol::Greater:
    return "&gt;";
  case DocSymbol::Amp:
    return "&amp;";
  case DocSymbol::Copy:
    return "&copy;";
  case DocSymbol::Tm:
    return "&tm;";
  case DocSymbol::Reg:
    return "&reg;";
  case DocSymbol::Lsquo:
    return "&lsquo;";
  case DocSymbol::Rsquo:
    return "&rsquo;";
  case DocSymbol::Ldquo:
    return "&ldquo;";
  case DocSymbol::Rdquo:
    return "&rdquo;";
  case DocSymbol::Ndash:
    return "&ndash;";
  case DocSymbol::Mdash:
    return "&mdash;";
  case DocSymbol::Szlig:
    return "&szlig;";
  case DocSymbol::Nbsp:
    return "&nbsp;";
  case DocSymbol::Aelig:
    return "&aelig;";
  case DocSymbol::AElig:
    return "&AElig;";
  case DocSymbol::GrkGamma:
    return "&Gamma;";
  case DocSymbol::GrkDelta:
    return "&Delta;";
  case DocSymbol::GrkTheta:
    return "&Theta;";
  case DocSymbol::GrkLambda:
    return "&Lambda;";
  case DocSymbol::GrkXi:
    return "&Xi;";
  case DocSymbol::GrkPi:
    return "&Pi;";
  case DocSymbol::GrkSigma:
    return "&Sigma;";
  case DocSymbol::GrkUpsilon:
    return "&Upsilon;";
  case DocSymbol::GrkPhi:
    return "&Phi;";
  case DocSymbol::GrkPsi:
    return "&Psi;";
  case DocSymbol::GrkOmega:
    return "&Omega;";
  case DocSymbol::Grkalpha:
    return "&alpha;";
  case DocSymbol::Grkbeta:
    return "&beta;";
  case DocSymbol::Grkgamma:
    return "&gamma;";
  case DocSymbol::Grkdelta:
    return "&delta;";
  case DocSymbol::Grkepsilon:
    return "&epsilon;";
  case DocSymbol::Grkzeta:
    return "&zeta;";
  case DocSymbol::Grketa:
    return "&eta;";
  case DocSymbol::Grktheta:
    return "&theta;";
  case DocSymbol::Grkiota:
    return "&iota;";
  case DocSymbol::Grkkappa:
    return "&kappa;";
  case DocSymbol::Grklambda:
    return "&lambda;";
  case DocSymbol::Grkmu:
    return "&mu;";
  case DocSymbol::Grknu:
    return "&nu;";
  case DocSymbol::Grkxi:
    return "&xi;";
  case DocSymbol::Grkpi:
    return "&pi;";
  case DocSymbol::Grkrho:
    return "&rho;";
  case DocSymbol::Grksigma:
    return "&sigma;";
  case DocSymbol::Grktau:
    return "&tau;";
  case DocSymbol::Grkupsilon:
    return "&upsilon;";
  case DocSymbol::Grkphi:
    return "&phi;";
  case DocSymbol::Grkchi:
    return "&chi;";
  case DocSymbol::Grkpsi:
    return "&psi;";
  case DocSymbol::Grkomega:
    return "&omega;";
  case DocSymbol::Grkvarsigma:
    return "&sigmaf;";
  case DocSymbol::Section:
    return "&sect;";
  case DocSymbol::Degree:
    return "&deg;";
  case DocSymbol::Prime:
    return "&prime;";
  case DocSymbol::DoublePrime:
    return "&Prime;";
  case DocSymbol::Infinity:
    return "&infin;";
  case DocSymbol::EmptySet:
    return "&empty;";
  case DocSymbol::PlusMinus:
    return "&plusmn;";
  case DocSymbol::Times:
    return "&times;";
  case DocSymbol::Minus:
    return "&minus;";
  case DocSymbol::CenterDot:
    return "&sdot;";
  case DocSymbol::Partial:
    return "&part;";
  case DocSymbol::Nabla:
    return "&nabla;";
  case DocSymbol::SquareRoot:
    return "&radic;";
  case DocSymbol::Perpendicular:
    return "&perp;";
  case DocSymbol::Sum:
    return "&sum;";
  case DocSymbol::Integral:
    return "&int;";
  case DocSymbol::Product:
    return "&prod;";
  case DocSymbol::Similar:
    return "&sim;";
  case DocSymbol::Approx:
    return "&asymp;";
  case DocSymbol::NotEqual:
    return "&ne;";
  case DocSymbol::Equivalent:
    return "&equiv;";
  case DocSymbol::Proportional:
    return "&prop;";
  case DocSymbol::LessEqual:
    return "&le;";
  case DocSymbol::GreaterEqual:
    return "&ge;";
  case DocSymbol::LeftArrow:
    return "&larr;";
  case DocSymbol::RightArrow:
    return "&rarr;";
  case DocSymbol::SetIn:
    return "&isin;";
  case DocSymbol::SetNotIn:
    return "&notin;";
  case DocSymbol::LeftCeil:
    return "&lceil;";
  case DocSymbol::RightCeil:
    return "&rceil;";
  case DocSymbol::LeftFloor:
    return "&lfloor;";
  case DocSymbol::RightFloor:
    return "&rfloor;";
  default:
    return nullptr;
  }
}

/** The entity ending of an accented letter; null for the other symbols. */
static const char *accentSuffix(DocSymbol::SymType s)
{
  switch (s)
  {
  case DocSymbol::Uml:
    return "uml;";
  case DocSymbol::Acute:
    return "acute;";
  case DocSymbol::Grave:
    return "grave;";
  case DocSymbol::Circ:
    return "circ;";
  case DocSymbol::Tilde:
    return "tilde;";
  case DocSymbol::Cedil:
    return "cedil;";
  case DocSymbol::Ring:
    return "ring;";
  case DocSymbol::Slash:
    return "slash;";
  default:
    return nullptr;
  }
}

void TextDocVisitor::visit(DocSymbol *s)
{
  if (const char *text = symbolText(s->symbol()))
  {
    m_t << text;
  }
  else if (const char *suffix = accentSuffix(s->symbol()))
  {
    m_t << "&" << s->letter() << suffix;
  }
  else
  {
    err("unknown symbol found\n");
  }
}

// nodes that have no text of their own
void TextDocVisitor::visit(DocStyleChange *) {}
void TextDocVisitor::visit(DocHorRuler *) {}
void TextDocVisitor::visit(DocAnchor *) {}
void TextDocVisitor::visit(DocInclude *) {}
void TextDocVisitor::visit(DocIncOperator *) {}
void TextDocVisitor::visit(DocFormula *) {}
void TextDocVisitor::visit(DocIndexEntry *) {}
void TextDocVisitor::visit(DocSimpleSectSep *) {}
void TextDocVisitor::visit(DocCite *) {}

// Composite nodes write nothing themselves: their children are visited in document order.
#define QVX_TEXT_EMPTY_visit(T)
#define QVX_TEXT_EMPTY_visitPre(T)                                                                 \
  void TextDocVisitor::visitPre(T *) {}
#define QVX_TEXT_EMPTY_visitPost(T)                                                                \
  void TextDocVisitor::visitPost(T *) {}
#define QVX_TEXT_EMPTY(op, T) QVX_TEXT_EMPTY_##op(T)
QVX_DOC_VISITOR_OPS(QVX_TEXT_EMPTY)
#undef QVX_TEXT_EMPTY
#undef QVX_TEXT_EMPTY_visit
#undef QVX_TEXT_EMPTY_visitPre
#undef QVX_TEXT_EMPTY_visitPost

void TextDocVisitor::filter(const char *str)
{
  if (str == nullptr) return;
  const char *p = str;
  const char *run = str; // start of the bytes written as they are
  char c;
  while ((c = *p))
  {
    const char *esc;
    switch (c)
    {
    case '\n':
      esc = " ";
      break;
    case '"':
      esc = "&quot;";
      break;
    case '\'':
      esc = "&#39;";
      break;
    case '<':
      esc = "&lt;";
      break;
    case '>':
      esc = "&gt;";
      break;
    case '&':
      esc = "&amp;";
      break;
    default:
      p++;
      continue;
    }
    if (p > run) m_t.writeBlock(run, (uint)(p - run));
    m_t << esc;
    run = ++p;
  }
  if (p > run) m_t.writeBlock(run, (uint)(p - run));
}

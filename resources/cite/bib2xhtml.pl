#!/usr/bin/perl
# Turns the citations listed in a page into its bibliography.
#
# Usage: perl bib2xhtml.pl DATABASE.bib... FILE
#
# FILE holds the cited keys, one \citation{key} per line, between the lines
# "<!-- BEGIN CITATIONS -->" and "<!-- END CITATIONS -->". bibtex resolves them
# against the databases in the current directory with the style "quorvex"; the
# entries it writes replace whatever stands between "<!-- BEGIN BIBLIOGRAPHY -->"
# and "<!-- END BIBLIOGRAPHY -->", numbered 1, 2, ... in bibliography order, and
# with their LaTeX turned into HTML. Everything else in FILE is kept.
#
# Exit status: 0 on success (keys missing from the databases are only warnings),
# 1 without a file argument, 2 when bibtex cannot be run or reports an error.

use strict;
use warnings;
use Encode qw(decode encode);
use Unicode::Normalize qw(NFC);

my @databases;
my $file;
for my $arg (@ARGV) {
  if ($arg =~ /^(.*)\.bib$/s) { push @databases, $1; }
  else { $file = $arg; }
}
if (!defined $file) {
  print STDERR "usage: $0 database.bib... file\n";
  exit 1;
}

sub readText {
  my ($name) = @_;
  open(my $in, '<:raw', $name) or return undef;
  local $/;
  my $bytes = <$in>;
  close($in);
  return decode('UTF-8', defined $bytes ? $bytes : '');
}

my $text = readText($file);
if (!defined $text) {
  print STDERR "$0: cannot read $file: $!\n";
  exit 2;
}
my @lines = split(/(?<=\n)/, $text);

# The part up to and including the citation list, and the keys it names.
my $head = '';
my @citations;
my $i = 0;
while ($i < @lines) {
  my $line = $lines[$i++];
  $head .= $line;
  last if $line =~ /<!-- BEGIN CITATIONS -->/;
}
while ($i < @lines) {
  my $line = $lines[$i++];
  $head .= $line;
  last if $line =~ /<!-- END CITATIONS -->/;
  push @citations, $1 if $line =~ /(\\citation\{[^}]*\})/;
}
# bibtex stops at a key cited in two spellings; keys match without regard to case anyway
my %seen;
@citations = grep { !$seen{lc $_}++ } @citations;

my $base = "bib$$";
my @leftovers = map { "$base.$_" } qw(aux bbl blg);
sub cleanUp { unlink(grep { -e $_ } @leftovers); }

if (!open(my $aux, '>:raw', "$base.aux")) {
  print STDERR "$0: cannot write $base.aux: $!\n";
  exit 2;
} else {
  print $aux "\\relax\n\\bibstyle{quorvex}\n";
  print $aux encode('UTF-8', "$_\n") for @citations;
  print $aux encode('UTF-8', "\\bibdata{" . join(',', @databases) . "}\n");
  close($aux);
}

# bibtex talks on the terminal; only its status matters here.
my $status;
my $startError = '';
{
  open(my $saveOut, '>&', \*STDOUT) or die;
  open(my $saveErr, '>&', \*STDERR) or die;
  open(STDOUT, '>', '/dev/null');
  open(STDERR, '>', '/dev/null');
  $status = system { 'bibtex' } 'bibtex', $base;
  $startError = "$!";
  open(STDOUT, '>&', $saveOut);
  open(STDERR, '>&', $saveErr);
}
my $failed = 0;
if ($status == -1) {
  print STDERR "$0: cannot run bibtex: $startError\n";
  $failed = 1;
} elsif ($status & 127) {
  print STDERR "$0: bibtex was killed by signal " . ($status & 127) . "\n";
  $failed = 1;
} elsif (($status >> 8) >= 2) {
  # 1 means warnings only, such as a key that is in no database
  print STDERR "$0: bibtex reported errors (status " . ($status >> 8) . "):\n";
  my $log = readText("$base.blg");
  if (defined $log) {
    # what went wrong, without bibtex's banner and statistics
    $log =~ s/\nYou've used.*//s;
    $log =~ s/^(?:This is BibTeX|Capacity:).*\n//mg;
    print STDERR encode('UTF-8', $log =~ /\n\z/ ? $log : "$log\n");
  }
  $failed = 1;
}

my $bbl = readText("$base.bbl");
cleanUp();
if (!defined $bbl) {
  print STDERR "$0: bibtex wrote no bibliography\n" if !$failed;
  exit 2;
}

# The entries in bibliography order; the style puts each between "<dt>" and "</dd>".
my @entries;
while ($bbl =~ /<dt><a\s+name="CITEREF_(.*?)">\[.*?\]<\/a><\/dt><dd>(.*?)<\/dd>/gs) {
  push @entries, { key => $1, body => $2 };
}
my %number;
for my $n (0 .. $#entries) {
  $number{lc $entries[$n]{key}} = $n + 1;
}

# --- LaTeX to HTML -------------------------------------------------------------------

my $braces;
$braces = qr/\{(?:[^{}]++|(??{$braces}))*\}/;

my %accentMark = ( "'" => 'acute', '`' => 'grave', '^' => 'circ', '"' => 'uml',
                   '~' => 'tilde', 'c' => 'cedil', 'r' => 'ring' );
my %combining = ( "'" => "\x{301}", '`' => "\x{300}", '^' => "\x{302}", '"' => "\x{308}",
                  '~' => "\x{303}", 'c' => "\x{327}", 'r' => "\x{30A}", '=' => "\x{304}",
                  '.' => "\x{307}", 'u' => "\x{306}", 'v' => "\x{30C}", 'H' => "\x{30B}",
                  'k' => "\x{328}", 'd' => "\x{323}", 'b' => "\x{331}" );
# The accented letters that have a named HTML entity.
my %entityLetters = ( acute => 'AEIOUYaeiouy', grave => 'AEIOUaeiou', circ => 'AEIOUaeiou',
                      uml => 'AEIOUaeiouy', tilde => 'ANOano', cedil => 'Cc', ring => 'Aa' );

my %letters = ( ss => '&szlig;', ae => '&aelig;', AE => '&AElig;', o => '&oslash;',
                O => '&Oslash;', aa => '&aring;', AA => '&Aring;', l => "\x{142}",
                L => "\x{141}", oe => "\x{153}", OE => "\x{152}", i => 'i', j => 'j' );

my %symbols = (
  (map { $_ => "&$_;" } qw(alpha beta gamma delta epsilon zeta eta theta iota kappa lambda
                           mu nu xi pi rho sigma tau upsilon phi chi psi omega
                           Gamma Delta Theta Lambda Xi Pi Sigma Upsilon Phi Psi Omega)),
  varepsilon => '&epsilon;', vartheta => '&theta;', varphi => '&phi;', varsigma => '&sigmaf;',
  varpi => '&pi;', varrho => '&rho;',
  infty => '&infin;', pm => '&plusmn;', times => '&times;', cdot => '&sdot;',
  partial => '&part;', nabla => '&nabla;', surd => '&radic;', sqrt => '&radic;',
  perp => '&perp;', sum => '&sum;', int => '&int;', prod => '&prod;', sim => '&sim;',
  approx => '&asymp;', neq => '&ne;', ne => '&ne;', equiv => '&equiv;', propto => '&prop;',
  leq => '&le;', le => '&le;', geq => '&ge;', ge => '&ge;', leftarrow => '&larr;',
  gets => '&larr;', rightarrow => '&rarr;', to => '&rarr;', in => '&isin;',
  notin => '&notin;', emptyset => '&empty;', lceil => '&lceil;', rceil => '&rceil;',
  lfloor => '&lfloor;', rfloor => '&rfloor;', prime => '&prime;', S => '&sect;',
  P => "\x{B6}", copyright => '&copy;', textcopyright => '&copy;',
  textregistered => '&reg;', texttrademark => '&trade;', textdegree => '&deg;',
  textendash => '&ndash;', textemdash => '&mdash;', ldots => '...', dots => '...',
  textellipsis => '...', textquoteleft => '&lsquo;', textquoteright => '&rsquo;',
  textquotedblleft => '&ldquo;', textquotedblright => '&rdquo;', minus => '&minus;',
  TeX => 'TeX', LaTeX => 'LaTeX', BibTeX => 'BibTeX', newblock => ' ', relax => '',
  protect => '', noopsort => '', par => ' ', quad => ' ', qquad => ' ',
);

my %fontCommands = ( emph => 'em', textit => 'i', textsl => 'i', textbf => 'b',
                     texttt => 'tt', textsc => '', textrm => '', textsf => '',
                     textup => '', textnormal => '', mbox => '', hbox => '', text => '' );
my %fontSwitches = ( em => 'em', it => 'i', sl => 'i', bf => 'b', tt => 'tt',
                     itshape => 'i', bfseries => 'b', ttfamily => 'tt', sc => '', rm => '',
                     sf => '', scshape => '', upshape => '', normalfont => '' );

my @held; # finished HTML, kept out of the later conversions

sub hold { push @held, $_[0]; return "\x{E000}" . $#held . "\x{E001}"; }

# A link target as the documentation reader takes it: its "&" stays as it is (the page
# writer escapes it); what would end the attribute or a tag is percent-encoded.
sub target {
  my ($v) = @_;
  $v =~ s/\s+//g;
  $v =~ s/(["<>])/sprintf('%%%02X', ord($1))/ge;
  return $v;
}

sub plain {
  my ($v) = @_;
  $v =~ s/&/&amp;/g; $v =~ s/</&lt;/g; $v =~ s/>/&gt;/g;
  return $v;
}

sub accented {
  my ($mark, $letter) = @_;
  $letter = 'i' if $letter eq '\\i';
  $letter = 'j' if $letter eq '\\j';
  my $name = $accentMark{$mark};
  if ($name && length($letter) == 1 && index($entityLetters{$name}, $letter) >= 0) {
    return "&$letter$name;";
  }
  return NFC($letter . $combining{$mark});
}

sub inner { my ($g) = @_; return substr($g, 1, length($g) - 2); }

sub convert {
  my ($s) = @_;
  $s =~ s/\s+/ /g;
  # Links first: their targets must not be touched by anything below.
  $s =~ s/\\url\s*($braces)/hold('<a href="' . target(inner($1)) . '">' . target(inner($1)) . '<\/a>')/ge;
  $s =~ s/\\href\s*($braces)\s*($braces)/hold('<a href="' . target(inner($1)) . '">' . convert(inner($2)) . '<\/a>')/ge;
  # Citations of other entries show their numbers.
  $s =~ s/\\(?:no)?cite[a-z]*\*?\s*(?:\[[^\]]*\]\s*)*($braces)/
            join('', map { my $k = $_; $k =~ s#^\s+|\s+$##g;
                           ' [' . (exists $number{lc $k} ? $number{lc $k} : plain($k)) . ']' }
                     split(m#,#, inner($1)))/ge;
  $s =~ s/&/&amp;/g; $s =~ s/</&lt;/g; $s =~ s/>/&gt;/g;
  $s =~ s/\\&amp;/&amp;/g;
  $s =~ s/\\([%\$#_])/$1 eq '$' ? "\x{E002}" : $1/ge;
  $s =~ s/\\\{/\x{E003}/g; $s =~ s/\\\}/\x{E004}/g;
  # Accents: \'e, \'{e}, {\'e}, \c{c}, \v{s}, ...
  $s =~ s/\\(['`^"~=.])\s*(?:\{\s*(\\[ij]|[A-Za-z])\s*\}|(\\[ij](?![A-Za-z])|[A-Za-z]))/accented($1, defined $2 ? $2 : $3)/ge;
  $s =~ s/\\([crvuHkdb])\s*(?:\{\s*(\\[ij]|[A-Za-z])\s*\}|\s(\\[ij](?![A-Za-z])|[A-Za-z]))/accented($1, defined $2 ? $2 : $3)/ge;
  # Font commands with an argument, and font switches inside a group.
  1 while $s =~ s/\\([a-z]+)\s*($braces)/exists $fontCommands{$1}
                 ? font($fontCommands{$1}, convert(inner($2))) : "\\$1\x{E005}" . inner($2) . "\x{E006}"/ge;
  $s =~ s/\x{E005}/{/g; $s =~ s/\x{E006}/}/g;
  1 while $s =~ s/\{\s*\\([a-z]+)(?![A-Za-z])\s*((?:[^{}]++|$braces)*)\}/exists $fontSwitches{$1}
                 ? font($fontSwitches{$1}, convert($2)) : "\x{E005}\\$1 $2\x{E006}"/ge;
  $s =~ s/\x{E005}/{/g; $s =~ s/\x{E006}/}/g;
  # Letters, symbols and every other command.
  # (the blank after a letter command only ends its name; after a symbol it is kept)
  $s =~ s/\\([A-Za-z]+)( ?)/exists $letters{$1} ? $letters{$1}
                           : exists $symbols{$1} ? $symbols{$1} . $2 : " $1 "/ge;
  $s =~ s/\$//g;
  $s =~ s/\x{E002}/\$/g;
  $s =~ s/\\\\(?:\[[^\]]*\])?/ /g;
  $s =~ s/\\[,;:! -]/ /g;
  $s =~ s/\\(.)/$1/g;
  $s =~ s/[{}]//g;
  $s =~ s/---/&mdash;/g;
  $s =~ s/--/&ndash;/g;
  $s =~ s/``/&ldquo;/g;
  $s =~ s/''/&rdquo;/g;
  $s =~ s/`/&lsquo;/g;
  $s =~ s/~/&nbsp;/g;
  $s =~ s/\x{E003}/{/g; $s =~ s/\x{E004}/}/g;
  $s =~ s/ +/ /g;
  $s =~ s/^ | $//g;
  return $s;
}

sub font {
  my ($tag, $body) = @_;
  return $body if $tag eq '';
  return hold("<$tag>") . $body . hold("</$tag>");
}

sub unhold {
  my ($s) = @_;
  1 while $s =~ s/\x{E000}(\d+)\x{E001}/$held[$1]/g;
  return $s;
}

my $list = "<!-- BEGIN BIBLIOGRAPHY -->\n<dl class=\"citelist\">\n";
for my $n (0 .. $#entries) {
  my $e = $entries[$n];
  @held = ();
  my $body = unhold(convert($e->{body}));
  $list .= "<dt><a name=\"CITEREF_$e->{key}\">[" . ($n + 1) . "]</a></dt><dd>\n";
  $list .= "$body\n" if $body ne '';
  $list .= "</dd>\n";
}
$list .= "</dl>\n<!-- END BIBLIOGRAPHY -->\n";

# The rest of the file, with the old bibliography replaced.
my $tail = '';
while ($i < @lines && $lines[$i] !~ /<!-- BEGIN BIBLIOGRAPHY -->/) { $tail .= $lines[$i++]; }
if ($i < @lines) {
  $i++ while $i < @lines && $lines[$i] !~ /<!-- END BIBLIOGRAPHY -->/;
  $i++;
}
$tail .= $list;
$tail .= $lines[$i++] while $i < @lines;

# Written beside the file and renamed over it, so that a failure leaves the file as it was.
my $mode = (stat($file))[2] & 07777;
my $tmp = "$file.$$.tmp";
open(my $out, '>:raw', $tmp) or do { print STDERR "$0: cannot write $tmp: $!\n"; exit 2; };
print $out encode('UTF-8', $head . $tail);
if (!close($out) || !chmod($mode, $tmp) || !rename($tmp, $file)) {
  print STDERR "$0: cannot replace $file: $!\n";
  unlink($tmp);
  exit 2;
}
exit($failed ? 2 : 0);

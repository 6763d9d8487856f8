#ifndef SRCLANGEXT_H
#define SRCLANGEXT_H

/** Source languages, one bit each so that sets of languages can be formed. */
enum SrcLangExt
{
  SrcLangExt_Unknown = 0x00000,
  SrcLangExt_IDL = 0x00008,
  SrcLangExt_Java = 0x00010,
  SrcLangExt_CSharp = 0x00020,
  SrcLangExt_D = 0x00040,
  SrcLangExt_PHP = 0x00080,
  SrcLangExt_ObjC = 0x00100,
  SrcLangExt_Cpp = 0x00200,
  SrcLangExt_JS = 0x00400,
  SrcLangExt_Python = 0x00800,
  SrcLangExt_Fortran = 0x01000,
  SrcLangExt_VHDL = 0x02000,
  SrcLangExt_XML = 0x04000,
  SrcLangExt_Tcl = 0x08000,
  SrcLangExt_Markdown = 0x10000
};

/** Languages whose scanner gives every parameter its own name and type: their parameter lists
 *  are no C declarations, to be read again from the argument text. */
inline bool hasScannedParameters(SrcLangExt lang)
{
  return lang == SrcLangExt_Python || lang == SrcLangExt_Fortran || lang == SrcLangExt_Tcl;
}

#endif

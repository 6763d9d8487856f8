/** \file
 *  Anchors written as HTML, in texts that stand on two pages, lists with empty items, a
 *  member group whose remark reaches a symbol declared twice, and preformatted lines. */

/** A. <a name="x"></a> Text of A. See <a href="#x">here</a>. */
class A {};
/** B. <a id="x"></a> Text of B. <p id="p">A paragraph.</p> See <a href="#p">it</a>. */
class B {};
/** \brief C, <a name="c"></a>briefly, see <a href="#c">here</a>.
 *  The brief stands on this file's page too. */
class C {};

/** Lists.
 *  <ol><li></li><li>two</li></ol>
 *  <dl><dt>lone</dt></dl>
 *  <dl><dt>term</dt><dd></dd></dl>
 *
 *  Example: <pre>
 *    int a = 1; // first
 *    int b = 2; // second
 *  </pre> */
class Lists {};

namespace n {
/**
 *  Adaptors.
 *
 *  @deprecated Old.
 *
 *  @{
 */
/// One.
template<typename T> class A { } DEPR;
/// Two.
template<typename T> class B { } DEPR;
/** @} */
}

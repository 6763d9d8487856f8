<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>
<tagfile>
  <compound kind="file">
    <name>a.h</name>
    <path>/r/src/</path>
    <filename>a_8h</filename>
    <includes id="b_8h" name="b.h" local="yes" imported="no">b.h</includes>
    <class kind="class">Base</class>
    <member kind="define">
      <type></type>
      <name>M</name>
      <anchorfile>a_8h.html</anchorfile>
      <anchor>a1</anchor>
      <arglist>(x)</arglist>
    </member>
  </compound>
  <compound kind="file">
    <name>b.h</name>
    <path>/r/src/</path>
    <filename>b_8h</filename>
    <includes id="a_8h" name="a.h" local="no" imported="no">a.h</includes>
  </compound>
  <compound kind="page">
    <name>pg</name>
    <title>A &amp; B</title>
    <filename>pg</filename>
    <docanchor file="pg" title="Intro">intro</docanchor>
  </compound>
  <compound kind="group">
    <name>grp</name>
    <title>The Group</title>
    <filename>group__grp.html</filename>
    <subgroup>sub</subgroup>
    <dir>src</dir>
    <file>b.h</file>
    <namespace>ns</namespace>
    <page>group__grp</page>
    <member kind="function">
      <type>int</type>
      <name>f</name>
      <anchorfile>group__grp.html</anchorfile>
      <anchor>af</anchor>
      <arglist>(int a)</arglist>
    </member>
  </compound>
  <compound kind="class" objc="yes">
    <name>Derived</name>
    <filename>classDerived.html</filename>
    <anchor>x</anchor>
    <clangid>c:@S@Derived</clangid>
    <templarg>T</templarg>
    <templarg>N</templarg>
    <base protection="protected" virtualness="virtual">Base</base>
    <member kind="function" protection="private" virtualness="pure" static="yes">
      <type>void</type>
      <name>draw</name>
      <anchorfile>classDerived.html</anchorfile>
      <anchor>a2</anchor>
      <arglist>() const</arglist>
      <docanchor file="classDerived.html">m1</docanchor>
    </member>
    <docanchor file="classDerived.html" title="T">sec</docanchor>
  </compound>
  <compound kind="namespace">
    <name>ns</name>
    <filename>namespacens.html</filename>
    <class kind="class">ns::C</class>
    <namespace>ns::inner</namespace>
  </compound>
  <compound kind="dir">
    <name>src</name>
    <path>/r/src/</path>
    <filename>dir_1.html</filename>
    <dir>src/sub</dir>
    <file>a.h</file>
  </compound>
  <compound kind="package">
    <name>pkg</name>
    <filename>namespacepkg.html</filename>
  </compound>
</tagfile>

<!-- XSLT script to combine the generated output into a single file. 
     If you have xsltproc you could use:
     xsltproc combine.xslt index.xml >all.xml
-->
<xsl:stylesheet xmlns:xsl="http://www.w3.org/1999/XSL/Transform" version="1.0">
  <xsl:output method="xml" version="1.0" indent="no" standalone="yes" />
  <xsl:template match="/">
    <quorvex version="{quorvexindex/@version}">
      <!-- Pull in every compound file that the index names -->
      <xsl:for-each select="quorvexindex/compound">
        <xsl:copy-of select="document( concat( @refid, '.xml' ) )/quorvex/*" />
      </xsl:for-each>
    </quorvex>
  </xsl:template>
</xsl:stylesheet>

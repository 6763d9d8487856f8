<?xml version="1.0"?>
<tagfile><compound kind="class"><name>A</name><member kind="function"><name>f</name><member><name>g</name></member></member></compound><compound kind="widget"><name>x</name></compound></tagfile>

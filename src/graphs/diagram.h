#ifndef DIAGRAM_H
#define DIAGRAM_H

class ClassDef;

/** The built-in class diagram: the class with its bases above and derived classes below. */
class ClassDiagram
{
public:
  // not built yet: lays out the bases and derived classes of \a root in rows
  explicit ClassDiagram(ClassDef *root) { (void)root; }
  ClassDiagram(const ClassDiagram &) = delete;
  ClassDiagram &operator=(const ClassDiagram &) = delete;
};

#endif

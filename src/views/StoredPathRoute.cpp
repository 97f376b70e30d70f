/*
 * Treats a virtual path's first six characters as a search label and splits the rest into terms. A
 * folder path keeps the default route.
 */
#include "views/StoredPathRoute.h"

#include "util/Split.h"

StoredPathRoute RouteOfStoredPath(const std::u16string& name, bool isVirtual) {
  StoredPathRoute route;
  if (!isVirtual) return route;
  route.kind = StoredPathRoute::UserView;
  // A name shorter than six characters cannot equal any of the labels, so it falls through to a
  // user view.
  const std::u16string prefix = name.substr(0, 6);
  const std::u16string rest = name.size() > 6 ? name.substr(6) : u"";
  if (prefix == u"fast: " || prefix == u"deep: ") {
    route.kind = StoredPathRoute::Search;
    route.deep = prefix == u"deep: ";
  } else if (prefix == u"tags: ") {
    const bool fields = rest.find(u':') != std::u16string::npos;
    route.kind = fields ? StoredPathRoute::Search : StoredPathRoute::IndexSearch;
    // For example, "tags: path:x" gives a Search with both tagsOnly and deep set.
    route.tagsOnly = route.deep = fields;
  } else {
    return route;
  }
  route.terms = Split(rest, u' ', u'"', u'@');
  return route;
}

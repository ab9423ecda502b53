// A list for a field that came later than the files: the save file writes its key only while the list holds something,
// so that a profile which never used it keeps the text it always had, and a file without the key reads as empty.
#pragma once

#include <vector>

template <class T>
class OptionalList : public std::vector<T> {
public:
    using std::vector<T>::vector;
};

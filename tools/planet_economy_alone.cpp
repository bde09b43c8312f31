// Linked with the whole of the planet economy and nothing else of the
// program: that it links at all is the check (cmake/planet_economy_alone.cmake).
int main() { return 0; }

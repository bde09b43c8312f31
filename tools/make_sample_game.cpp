// PLACEHOLDER until the sample game generator is built.
int main() { return 0; }

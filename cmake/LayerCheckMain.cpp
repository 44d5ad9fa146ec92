// Linked with one library's every object and only its declared dependencies: it builds only when the
// library calls nothing outside the layers it may use.
int main() { return 0; }

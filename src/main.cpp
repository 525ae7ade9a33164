// Placeholder until the engine's program lands.
int main() { return 0; }

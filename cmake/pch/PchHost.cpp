// Builds the precompiled headers the test programs reuse; does nothing itself.
int main()
{
    return 0;
}

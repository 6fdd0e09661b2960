// Unit of the test executables' shared precompiled header (see cmake/OrvekPch.cmake).

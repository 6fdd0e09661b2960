// The one unit of the target that compiles the libraries' precompiled header (cmake/OrvekPch.cmake).

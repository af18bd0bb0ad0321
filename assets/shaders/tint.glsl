// A camera's post pass: multiplies the picture by "_Color".
uniform vec4 _Color;  // = 1 1 1 1

#ifdef VERTEX
void main() { gl_Position = vec4(aPosition.xy, 0.0, 1.0); }
#else
void main() { oColor = _Color; }
#endif

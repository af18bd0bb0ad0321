// The interface: flat triangles whose positions are already on the screen.
uniform sampler2D _MainTex;

VARYING vec2 vUv;
flat VARYING vec4 vTint;

#ifdef VERTEX
void main() {
    gl_Position = vec4(aPosition, 1.0);
    vUv = aUv;
    vTint = aTint;
}
#else
void main() { oColor = texture(_MainTex, vUv) * vTint; }
#endif

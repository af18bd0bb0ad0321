// A texture times the vertex colour and "_Color", without light or haze. The cheapest way to fill the screen.
uniform sampler2D _MainTex;
uniform vec4 _Color;  // = 1 1 1 1

VARYING vec2 vUv;
VARYING vec4 vTint;

#ifdef VERTEX
void main() {
    Place(aPosition);
    vUv = aUv;
    vTint = aTint * _Color;
    vTint.rgb *= vTint.a;
}
#else
void main() { oColor = texture(_MainTex, vUv) * vTint; }
#endif
